/*
 * Asks for a photo file and for the upload password; in both cases an installed handler answers in
 * place of Qt's dialog.
 */
#include "ui/dialogs/UploadDialogs.h"

#include "ui/dialogs/PhotoFileFilter.h"
#include "ui/dialogs/StartFolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>

std::optional<QString> choosePhotoFile(QWidget* parent)
{
    if (const auto& handler = DialogSeam<PhotoFileChoice::Handler>::handler())
        return handler();
    // The filter is built from the image readers Qt finds at run time, so it offers the known
    // formats that can be read here.
    const QString path = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("UploadDialogs", "Add a Photo"),
        startFolder(QStandardPaths::PicturesLocation),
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
    // `ok` tells Cancel from an empty password: OK on an empty field returns an empty string, not
    // nothing.
    const QString password = QInputDialog::getText(
        parent, QCoreApplication::translate("UploadDialogs", "Picture Upload"), text,
        QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}
