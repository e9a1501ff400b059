/*
 * Asks for an ad file, through an installed handler or else Qt's file dialog.
 */
#include "ui/dialogs/AdFileDialog.h"

#include "ui/dialogs/StartFolder.h"

#include <QCoreApplication>
#include <QFileDialog>

std::optional<QString> chooseAdFile(QWidget* parent)
{
    if (const auto& handler = DialogSeam<AdFileChoice::Handler>::handler())
        return handler();
    // The patterns name both cases, so AD.HTML is listed too where file names are matched
    // case-sensitively.
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("AdFileDialog", "Open an Ad"),
        startFolder(QStandardPaths::DocumentsLocation),
        QCoreApplication::translate("AdFileDialog",
                                    "Ads (*.html *.htm *.txt *.HTML *.HTM *.TXT);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
