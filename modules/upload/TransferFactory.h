#pragma once

#include "core/upload/UploadPlugin.h"
#include "modules/upload/PhotoTransfer.h"
#include "modules/upload/SftpTransfer.h"
#include "modules/upload/UploadSettings.h"

#include <QUrl>

#include <memory>

// Throws AppError, before anything is read or asked, when SETTINGS cannot work: a value refused
// (UploadSettings::usable()), or a WebDAV folder or public address that is no https address (or
// http on this computer).
void requireWorkableSettings(const UploadSettings& settings);

// The transfer SETTINGS name: WebDAV logged in with PASSWORD, or SFTP, which asks ASK_HOST_KEY
// about a server it does not know yet. Throws AppError when the settings cannot work (no https).
std::unique_ptr<PhotoTransfer> makeTransfer(const UploadSettings& settings, const QString& password,
                                            SftpTransfer::HostKeyQuestion askHostKey = {});

// True when SETTINGS' kind logs in with a password (WebDAV); SFTP uses the seller's keys.
bool needsPassword(const UploadSettings& settings);

// Where the file NAME is seen once uploaded. Throws AppError when the public address is no https
// address (or http on this computer).
QUrl publicAddressOf(const UploadSettings& settings, const QString& name);

// The host-key question of an SFTP transfer, asked through SERVICES over PARENT.
SftpTransfer::HostKeyQuestion hostKeyQuestion(QWidget* parent, const UploadServices& services);
