#pragma once

#include "core/upload/UploadSettings.h"
#include "modules/upload/PhotoTransfer.h"

#include <QUrl>

#include <memory>

// The transfer SETTINGS name, logged in with PASSWORD. Throws AppError when the settings cannot
// work (no https, an unknown kind).
std::unique_ptr<PhotoTransfer> makeTransfer(const UploadSettings& settings,
                                            const QString& password);

// Where the file NAME is seen once uploaded. Throws AppError when the public address is no https
// address (or http on this computer).
QUrl publicAddressOf(const UploadSettings& settings, const QString& name);
