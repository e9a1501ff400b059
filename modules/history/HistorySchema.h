#pragma once

class QSqlDatabase;

// The layout of the history database, numbered by SQLite's user_version.
inline constexpr int currentSchemaVersion = 1;

// The file's layout version (PRAGMA user_version); 0 for a new, empty file.
int historySchemaVersion(const QSqlDatabase& db);

// Whether the database is an ad history (of any version) or a new, empty file; reads only.
bool holdsAdHistory(const QSqlDatabase& db);

// Throws SqlFailure when the file was made by a newer version of the program, which this one
// must leave as it is.
void requireKnownHistoryVersion(const QSqlDatabase& db);

// Brings the database up to currentSchemaVersion, one step a version, in one write transaction;
// a second copy of the program starting at the same time finds the work done. Throws SqlFailure
// when a step fails, and when the file was made by a newer version of the program.
void migrateHistory(const QSqlDatabase& db);
