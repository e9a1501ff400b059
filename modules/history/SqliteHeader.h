#pragma once

#include <QString>

// False for a file that is there, not empty, and does not begin with SQLite's 16-byte header:
// plainly no database. True when there is no file yet, for an empty one (SQLite starts it), for
// one that begins like a database, and when the file cannot be read (SQLite will say why).
bool startsLikeSqliteDatabase(const QString& filePath);
