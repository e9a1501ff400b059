#include "modules/history/HistorySchema.h"

#include "modules/history/AdRow.h"
#include "modules/history/SqlFailure.h"
#include "modules/history/WriteTransaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace {

// Version 1: the ads with their ten entries, the HTML as it went to the clipboard (bytes) and the
// time of the last Finish; identical entries are one row (entry_key). `recency` grows with every
// Finish (a new ad, or the same entries again) and numbers the rows of the word index, which can
// then hand out its matches newest first and stop after a page, however many ads match. The
// index reads heading, description and shipping text from `ads` and is kept up to date by
// triggers, so every copy of the program that writes the file keeps it whole. The table `ads`
// is made first, from its row's columns (AdRow.h); then these.
const char* const version1[] = {
    // Accents are ignored both ways ("creme" finds "crème"); the indexes of the first one, two and
    // three letters of every word keep the first keystrokes of a search fast.
    R"(CREATE VIRTUAL TABLE ads_text USING fts5 (heading, description, shipping,
        content = 'ads', content_rowid = 'recency',
        tokenize = 'unicode61 remove_diacritics 2', prefix = '1 2 3'))",
    R"(CREATE TRIGGER ads_text_insert AFTER INSERT ON ads BEGIN
        INSERT INTO ads_text (rowid, heading, description, shipping)
        VALUES (new.recency, new.heading, new.description, new.shipping);
    END)",
    R"(CREATE TRIGGER ads_text_delete AFTER DELETE ON ads BEGIN
        INSERT INTO ads_text (ads_text, rowid, heading, description, shipping)
        VALUES ('delete', old.recency, old.heading, old.description, old.shipping);
    END)",
    R"(CREATE TRIGGER ads_text_update AFTER UPDATE OF recency, heading, description, shipping
        ON ads BEGIN
        INSERT INTO ads_text (ads_text, rowid, heading, description, shipping)
        VALUES ('delete', old.recency, old.heading, old.description, old.shipping);
        INSERT INTO ads_text (rowid, heading, description, shipping)
        VALUES (new.recency, new.heading, new.description, new.shipping);
    END)",
};

void createVersion1(const QSqlDatabase& db)
{
    runSql(db, QStringLiteral("CREATE TABLE ads (\n        id INTEGER PRIMARY KEY,\n        %1)")
                   .arg(adRowDefinitions()));
    for (const char* statement : version1)
        runSql(db, QString::fromUtf8(statement));
}

using Step = void (*)(const QSqlDatabase&);
// steps[n] takes a file from version n to version n + 1.
constexpr Step steps[] = {createVersion1};
static_assert(std::size(steps) == currentSchemaVersion);

void refuseNewer(int version)
{
    if (version > currentSchemaVersion)
        throw SqlFailure(QCoreApplication::translate(
                             "AdHistory", "it was made by a newer version of Plakaro (format %1, "
                                          "this one knows up to %2) and is left as it is")
                             .arg(version)
                             .arg(currentSchemaVersion));
}

} // namespace

int historySchemaVersion(const QSqlDatabase& db)
{
    QSqlQuery query = runSql(db, QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return version;
}

bool holdsAdHistory(const QSqlDatabase& db)
{
    // One statement, so one moment of the file: another copy may be making it meanwhile.
    QSqlQuery query =
        runSql(db, QStringLiteral("SELECT (SELECT count(*) FROM sqlite_master), "
                                  "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                  "name = 'ads'), (SELECT user_version FROM pragma_user_version)"));
    if (!query.next())
        return false;
    const qint64 objects = query.value(0).toLongLong();
    const bool adsTable = query.value(1).toLongLong() > 0;
    const int version = query.value(2).toInt();
    query.finish();
    // Version 0 is a file no copy has written to yet; every later one has the ads.
    return version == 0 ? objects == 0 : adsTable;
}

void requireKnownHistoryVersion(const QSqlDatabase& db)
{
    refuseNewer(historySchemaVersion(db));
}

void migrateHistory(const QSqlDatabase& db)
{
    const int seen = historySchemaVersion(db);
    refuseNewer(seen);
    if (seen == currentSchemaVersion)
        return;

    WriteTransaction transaction(db);
    // Read again under the write lock: another copy may have done the work meanwhile.
    int version = historySchemaVersion(db);
    refuseNewer(version);
    for (; version < currentSchemaVersion; ++version)
        steps[version](db);
    runSql(db, QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion));
    transaction.commit();
}
