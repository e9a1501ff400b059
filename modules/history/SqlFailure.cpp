#include "modules/history/SqlFailure.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

} // namespace

SqlFailure::SqlFailure(const QString& reason, int code)
    : std::runtime_error(reason.toStdString()), m_code(code)
{
}

SqlFailure SqlFailure::from(const QSqlError& error)
{
    const QString reason =
        error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return SqlFailure(reason.isEmpty() ? QCoreApplication::translate("AdHistory", "unknown error")
                                       : reason,
                      error.nativeErrorCode().toInt());
}

bool SqlFailure::notADatabase() const
{
    // The driver reports extended codes; their low byte is the primary one.
    const int primary = m_code & 0xff;
    return primary == sqliteNotADatabase || primary == sqliteCorrupt;
}

bool SqlFailure::busy() const
{
    const int primary = m_code & 0xff;
    return primary == sqliteBusy || primary == sqliteLocked;
}

void execOrThrow(QSqlQuery& query)
{
    if (!query.exec())
        throw SqlFailure::from(query.lastError());
}

QSqlQuery runSql(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw SqlFailure::from(query.lastError());
    return query;
}
