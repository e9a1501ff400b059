#include "modules/upload/TransferFactory.h"

#include "core/common/AppError.h"
#include "core/upload/UploadAddress.h"
#include "modules/upload/WebDavTransfer.h"

#include <QCoreApplication>

std::unique_ptr<PhotoTransfer> makeTransfer(const UploadSettings& settings, const QString& password)
{
    if (settings.kind == UploadSettings::Kind::Sftp)
        throw AppError(QCoreApplication::translate(
            "TransferFactory", "Uploads over SFTP are not available in this version of Plakaro"));
    const QUrl server = uploadAddress(
        settings.server, QCoreApplication::translate("TransferFactory", "The WebDAV folder"));
    return std::make_unique<WebDavTransfer>(server, settings.folder, settings.user, password);
}

QUrl publicAddressOf(const UploadSettings& settings, const QString& name)
{
    return addressBelow(
        uploadAddress(settings.publicAddress,
                      QCoreApplication::translate("TransferFactory", "The public address")),
        name);
}
