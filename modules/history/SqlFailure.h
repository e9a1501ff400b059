#pragma once

#include <QString>

#include <stdexcept>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// A step of the history's SQL that failed: the reason in words and SQLite's result code. Raised
// inside the store only; its public calls catch it and keep the reason for the window.
class SqlFailure : public std::runtime_error
{
public:
    explicit SqlFailure(const QString& reason, int code = 0);
    static SqlFailure from(const QSqlError& error);

    QString reason() const { return QString::fromStdString(what()); }
    // The file is no SQLite database, or its first pages are damaged (SQLITE_NOTADB,
    // SQLITE_CORRUPT).
    bool notADatabase() const;
    // Another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED): worth trying again.
    bool busy() const;

private:
    int m_code;
};

// Runs a query that has been prepared and given its values; throws SqlFailure when it fails.
void execOrThrow(QSqlQuery& query);

// Runs one statement that takes no values; throws SqlFailure when it fails.
QSqlQuery runSql(const QSqlDatabase& db, const QString& sql);
