#pragma once

#include <QDateTime>
#include <QString>

// Renames a file that is not what it should be to "<name>.corrupt-<yyyyMMdd-HHmmss>" (local time
// of `when`; "-2", "-3", ... added when that name is taken), with its "-wal" and "-shm"
// companions beside it under the same new name, so they can never be applied to a new file.
// Nothing is deleted or overwritten. Returns the new path of the file, or an empty string when it
// could not be renamed.
QString moveAside(const QString& filePath, const QDateTime& when);
