#pragma once

#include "core/common/AppError.h"

#include <QObject>
#include <QString>

// Parts of the program that only some runs need are modules of their own, loaded the first time
// they are needed: the preview (its window, its pictures and Qt Network), the ad history (its
// SQLite database and Qt SQL) and the picture upload (the photo's preparation, Qt Network, libssh
// and QtKeychain). A run that never needs them never maps them, so start-up stays as quick and as
// small as without them.
//
// The modules lie at the same place relative to the program in the build tree and when installed:
// "<program's folder>/../lib/plakaro/modules" with the usual install folders.
QString standardModuleFolder();

// The entry object of module FILE_NAME in FOLDER; loaded once and kept for the rest of the run.
// Throws AppError ("WHAT could not be opened from <file>: <why>") when the file cannot be loaded.
QObject& loadModuleEntry(const QString& folder, const char* fileName, const QString& what);

// The error for a module that loads but does not offer the interface asked for: another
// module, or one built from other declarations (see the interface ids in core/history and
// core/preview).
AppError notThatModule(const QString& folder, const char* fileName, const QString& what);

// The module's entry as the interface Interface (declared with Q_DECLARE_INTERFACE).
template <typename Interface>
Interface& loadModule(const QString& folder, const char* fileName, const QString& what)
{
    if (auto* wanted = qobject_cast<Interface*>(&loadModuleEntry(folder, fileName, what)))
        return *wanted;
    throw notThatModule(folder, fileName, what);
}
