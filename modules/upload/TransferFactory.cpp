#include "modules/upload/TransferFactory.h"

#include "core/common/AppError.h"
#include "core/upload/UploadAddress.h"
#include "modules/upload/WebDavTransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

std::unique_ptr<PhotoTransfer> makeTransfer(const UploadSettings& settings, const QString& password,
                                            SftpTransfer::HostKeyQuestion askHostKey)
{
    if (const Result<> usable = settings.usable(); !usable)
        throw AppError(usable.reason());
    if (settings.kind == UploadSettings::Kind::Sftp)
        return std::make_unique<SftpTransfer>(settings.server, settings.folder, settings.user,
                                              std::move(askHostKey));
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

bool needsPassword(const UploadSettings& settings)
{
    return settings.kind != UploadSettings::Kind::Sftp;
}

SftpTransfer::HostKeyQuestion hostKeyQuestion(QWidget* parent, const UploadServices& services)
{
    QPointer<QWidget> window = parent;
    return [window, ask = services.ask](const QString& text) {
        return window && ask &&
               ask(window, QCoreApplication::translate("TransferFactory", "Unknown Server"), text);
    };
}
