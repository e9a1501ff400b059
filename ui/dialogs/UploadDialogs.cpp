#include "ui/dialogs/UploadDialogs.h"

#include "ui/dialogs/PhotoFileFilter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

// The Pictures folder when there is one, else the home folder: a folder that does not exist
// would make the dialog type its name into the file name field instead.
QString photoStartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

std::optional<QString> choosePhotoFile(QWidget* parent)
{
    if (const auto& handler = DialogSeam<PhotoFileChoice::Handler>::handler())
        return handler();
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("UploadDialogs", "Add a Photo"), photoStartFolder(),
        photoFileFilter(QImageReader::supportedImageFormats()));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> askUploadPassword(QWidget* parent, const QString& text)
{
    if (const auto& handler = DialogSeam<PasswordAnswer::Handler>::handler())
        return handler(text);
    bool ok = false;
    const QString password = QInputDialog::getText(
        parent, QCoreApplication::translate("UploadDialogs", "Picture Upload"), text,
        QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}
