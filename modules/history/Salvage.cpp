#include "modules/history/Salvage.h"

#include "modules/history/AdRow.h"
#include "modules/history/ConnectionName.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <set>

namespace {

// Ids beyond those a scan found are tried only this far: a damaged maximum may be any number.
constexpr qint64 mostIdsTried = 1'000'000;

// The ids a scan of the table reaches before damage stops it, and every id up to the largest one
// when that can be read (rows after the damage in the scan's order).
std::set<qint64> candidateIds(const QSqlDatabase& damaged)
{
    std::set<qint64> ids;
    QSqlQuery scan(damaged);
    scan.setForwardOnly(true);
    if (scan.exec(QStringLiteral("SELECT id FROM ads"))) {
        while (scan.next())
            ids.insert(scan.value(0).toLongLong());
    }
    QSqlQuery largest(damaged);
    if (largest.exec(QStringLiteral("SELECT max(id) FROM ads")) && largest.next()) {
        const qint64 top = std::min(largest.value(0).toLongLong(), mostIdsTried);
        for (qint64 id = 1; id <= top; ++id)
            ids.insert(id);
    }
    return ids;
}

bool copyRow(QSqlQuery& read, const QSqlDatabase& into)
{
    QSqlQuery insert(into);
    insert.prepare(QStringLiteral("INSERT OR IGNORE INTO ads (%1) VALUES (%2)")
                       .arg(adRowColumns(), placeholders(adColumnCount)));
    for (int i = 0; i < adColumnCount; ++i)
        insert.addBindValue(read.value(i));
    return insert.exec();
}

SalvageCount salvageFrom(const QSqlDatabase& damaged, const QSqlDatabase& into)
{
    SalvageCount count;
    QSqlQuery read(damaged);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT %1 FROM ads WHERE id = ?").arg(adRowColumns()));
    QSqlQuery(into).exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (const qint64 id : candidateIds(damaged)) {
        read.addBindValue(id);
        if (!read.exec()) {
            ++count.lost;
            continue;
        }
        if (read.next()) {
            if (copyRow(read, into))
                ++count.saved;
            else
                ++count.lost;
        } else if (read.lastError().isValid()) {
            ++count.lost;
        }
        read.finish();
    }
    QSqlQuery(into).exec(QStringLiteral("COMMIT"));
    return count;
}

} // namespace

SalvageCount salvageAds(const QString& damaged, const QSqlDatabase& into)
{
    const QString name = uniqueConnectionName("salvage");
    SalvageCount count;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(damaged);
        if (db.open())
            count = salvageFrom(db, into);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}
