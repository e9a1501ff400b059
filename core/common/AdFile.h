#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QString>

#include <string>

// An ad saved as a file (the HTML of a listing, a text file), read for the ad reader: a regular
// file under OwnedFile's rules, at most MaxAdFileSize bytes.
inline constexpr qint64 MaxAdFileSize = 20 * 1024 * 1024;

// The ad's 8-bit text from the file at PATH, or why it cannot be read.
Result<std::string> readAdFile(const QString& path);

// The ad's 8-bit text from a file's bytes: as they stand (as Finish writes the ad), or decoded
// as UTF-8 where the file says it is (a byte order mark, or a <meta> charset).
std::string adTextOfFile(const QByteArray& bytes);
