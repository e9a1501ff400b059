#pragma once

#include "core/common/Result.h"

#include <QString>

class QFile;

// The files the program keeps (the shipping text, the personal word list, the history) are used
// only when they are regular files, and are reached through a symbolic link only when the link
// and what it points to belong to the user who runs the program, or to root in a folder root
// owns (a program installed by root). Anything else is treated as a file that cannot be read or
// written: a FIFO would block the reader for ever, and a link someone else planted would make
// the program read or replace a file that is not its own.
namespace OwnedFile {

enum class Kind {
    Missing,     // nothing of that name
    Regular,     // a regular file, itself or through links that may be followed
    NotRegular,  // a folder, a FIFO, a device, a socket
    ForeignLink, // a link, or its target, that belongs to someone else
    BrokenLink,  // a link to nothing, or links in a loop
};

// What the entry at PATH is under the rule above.
Kind inspect(const QString& path);

// Why a file of that kind is not used; empty for Missing and Regular.
QString reason(Kind kind);

// Opens FILE on PATH for reading without ever blocking, when it is a regular file under the rule;
// else the reason (errno's text when the file itself cannot be opened).
Result<> openForReading(QFile& file, const QString& path);

// Whether a save may put a new file at PATH: nothing is there, or a regular file under the rule
// (a link that may be followed is written through); else the reason.
Result<> mayReplace(const QString& path);

} // namespace OwnedFile
