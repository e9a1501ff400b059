/*
 * Turns the known photo formats and the readers at hand into a filter string for Qt's file dialog.
 */
#include "ui/dialogs/PhotoFileFilter.h"

#include "core/common/PhotoFormats.h"

#include <QCoreApplication>
#include <QStringList>

QString photoFileFilter(const QList<QByteArray>& readable)
{
    QStringList patterns;
    QStringList upperCase;
    for (const PhotoFormat& format : photoFormats()) {
        if (!readable.contains(format.reader))
            continue;
        for (const QString& extension : format.extensions) {
            patterns.append(QStringLiteral("*.") + extension);
            upperCase.append(QStringLiteral("*.") + extension.toUpper());
        }
    }
    // With jpg and png readable the result is "Photos (*.jpg *.png *.JPG *.PNG);;All files (*)";
    // with no readable format the photo entry is left out.
    const QString all = QCoreApplication::translate("UploadDialogs", "All files (*)");
    if (patterns.isEmpty())
        return all;
    return QCoreApplication::translate("UploadDialogs", "Photos (%1)")
               .arg((patterns + upperCase).join(u' ')) +
           QStringLiteral(";;") + all;
}
