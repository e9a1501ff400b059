/*
 * Turns the upload settings into what a run needs: a transfer, the public address of a file, and
 * the question about an unknown host key. Addresses are parsed by uploadAddress(), whose AppError
 * passes through to the caller, so checking the settings and using them follow the same rules.
 */
#include "modules/upload/TransferFactory.h"

#include "core/common/AppError.h"
#include "modules/upload/UploadAddress.h"
#include "modules/upload/WebDavTransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

QUrl webDavFolderOf(const UploadSettings& settings)
{
    return uploadAddress(settings.server,
                         QCoreApplication::translate("TransferFactory", "The WebDAV folder"));
}

QUrl publicFolderOf(const UploadSettings& settings)
{
    return uploadAddress(settings.publicAddress,
                         QCoreApplication::translate("TransferFactory", "The public address"));
}

} // namespace

void requireWorkableSettings(const UploadSettings& settings)
{
    if (const Result<> usable = settings.usable(); !usable)
        throw AppError(usable.reason());
    // Reading the addresses is their check.
    if (settings.kind != UploadSettings::Kind::Sftp)
        webDavFolderOf(settings);
    // Needed by both kinds. An SFTP server, by contrast, is a host with an optional port and no
    // URL, so the check above leaves it out.
    publicFolderOf(settings);
}

std::unique_ptr<PhotoTransfer> makeTransfer(const UploadSettings& settings, const QString& password,
                                            SftpTransfer::HostKeyQuestion askHostKey)
{
    requireWorkableSettings(settings);
    if (settings.kind == UploadSettings::Kind::Sftp)
        return std::make_unique<SftpTransfer>(settings.server, settings.folder, settings.user,
                                              std::move(askHostKey));
    return std::make_unique<WebDavTransfer>(webDavFolderOf(settings), settings.folder,
                                            settings.user, password);
}

QUrl publicAddressOf(const UploadSettings& settings, const QString& name)
{
    return addressBelow(publicFolderOf(settings), name);
}

bool needsPassword(const UploadSettings& settings)
{
    return settings.kind != UploadSettings::Kind::Sftp;
}

SftpTransfer::HostKeyQuestion hostKeyQuestion(QWidget* parent, const UploadServices& services)
{
    QPointer<QWidget> window = parent;
    // The question may be asked long after this call, so it keeps its own copy of the ask function
    // and a weak pointer to the window. With either missing the answer is no.
    return [window, ask = services.ask](const QString& text) {
        return window && ask &&
               ask(window, QCoreApplication::translate("TransferFactory", "Unknown Server"), text);
    };
}
