/*
 * Records finished ads in SQLite, lists and searches them page by page, and loads or deletes
 * single ones. The SQL of these calls runs as a body handed to attempt(), which opens the file
 * when needed, turns exceptions into a Failure and keeps the error texts that problems() joins. A
 * finished ad first enters the m_waiting queue and leaves it once written, or once it failed for
 * another reason than a lock. Listings are ordered by recency, a number raised at each recording,
 * so a changed system clock cannot reorder them.
 */
#include "modules/history/AdHistory.h"

#include "core/common/AdText.h"
#include "core/common/AppError.h"
#include "modules/history/AdRow.h"
#include "modules/history/EntryKey.h"
#include "modules/history/FtsQuery.h"
#include "modules/history/HistorySchema.h"
#include "modules/history/SqlFailure.h"
#include "modules/history/WriteTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <new>
#include <utility>

namespace {

QDateTime fromStoredTime(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// A glimpse of the description, never all of a long one.
const QString summaryColumns =
    QStringLiteral("ads.id, ads.heading, ads.finished_at, substr(ads.description, 1, 300)");

// The explicit size keeps zero bytes inside the HTML, and a QByteArray is bound as a blob, so
// recordFrom() gets the same bytes back without any text conversion.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The values of adRowColumns() from EntryKey to Counter.
void bindEntries(QSqlQuery& query, const AdContent& c)
{
    // Values are bound by position: this order must stay that of adRowColumns(), and insertAd()
    // adds the HTML and the time after them.
    query.addBindValue(entryKey(c));
    query.addBindValue(fromAdText(c.Heading));
    query.addBindValue(c.HeadColor);
    query.addBindValue(fromAdText(c.Picture));
    query.addBindValue(fromAdText(c.Description));
    query.addBindValue(c.DescColor);
    query.addBindValue(c.CenterDescription ? 1 : 0);
    query.addBindValue(fromAdText(c.Picture2));
    query.addBindValue(fromAdText(c.Shipping));
    query.addBindValue(c.ShipColor);
    query.addBindValue(c.DoRubyLane ? 1 : 0);
}

// Q read adRowColumns().
AdRecord recordFrom(const QSqlQuery& q, qint64 id)
{
    // The enumerator's number is the column's place in the SELECT, so AdColumn and adRowColumns()
    // must change together.
    const auto value = [&q](AdColumn column) { return q.value(static_cast<int>(column)); };
    AdRecord record;
    record.id = id;
    AdContent& c = record.content;
    c.Heading = toAdText(value(AdColumn::Heading).toString());
    c.HeadColor = value(AdColumn::HeadColor).toInt();
    c.Picture = toAdText(value(AdColumn::Picture).toString());
    c.Description = toAdText(value(AdColumn::Description).toString());
    c.DescColor = value(AdColumn::DescColor).toInt();
    c.CenterDescription = value(AdColumn::CenterDescription).toInt() != 0;
    c.Picture2 = toAdText(value(AdColumn::Picture2).toString());
    c.Shipping = toAdText(value(AdColumn::Shipping).toString());
    c.ShipColor = value(AdColumn::ShipColor).toInt();
    c.DoRubyLane = value(AdColumn::Counter).toInt() != 0;
    record.html = value(AdColumn::Html).toByteArray().toStdString();
    record.finishedAt = fromStoredTime(value(AdColumn::FinishedAt).toLongLong());
    return record;
}

// A query that stopped at an error, not after its last row, failed.
void throwIfStepFailed(const QSqlQuery& query)
{
    if (query.lastError().isValid())
        throw SqlFailure::from(query.lastError());
}

// The lines that are not empty, one under the other.
QString linesOf(std::initializer_list<QString> lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            kept << line;
    }
    return kept.join(u'\n');
}

// Called inside a catch block only.
QString reasonOfCurrentException()
{
    // Throwing again lets the handlers sort the exception by type; with none being handled, this
    // would end the program. bad_alloc comes before std::exception, its base, or it would never be
    // reached.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("AdHistory", "out of memory");
    } catch (const std::exception& error) {
        return errorText(error);
    } catch (...) {
        return QCoreApplication::translate("AdHistory", "unknown error");
    }
}

} // namespace

// How a call's failure reads: what was not done (for a write that could not even open the file),
// and what failed once the file was open ("%1" the file, "%2" the reason).
struct AdHistory::Wording
{
    QString notDone;
    QString failedAt;
};

QString AdHistory::shownPath() const
{
    return QDir::toNativeSeparators(m_filePath);
}

// A file whose damage shows only now (SQLite reports corruption) is replaced by a new one holding
// what could still be read, and the call is made once more on that.
template <typename Body>
Result<> AdHistory::attempt(Access access, const Wording& wording, Body&& body)
{
    // Runs at most twice: only a successful salvage on the first try leads to a second round. The
    // body may therefore start over after doing part of its work, and must not build on what the
    // first run left behind.
    for (bool firstTry = true;; firstTry = false) {
        try {
            ensureOpen();
        } catch (...) {
            m_openError =
                QCoreApplication::translate("AdHistory", "The ad history %1 cannot be opened: %2.")
                    .arg(shownPath(), reasonOfCurrentException());
            // Reads have an empty notDone, so a failed open leaves m_readError alone and is told
            // by m_openError only. A write also notes that its own work was not done.
            if (!wording.notDone.isEmpty())
                failed(access, wording.notDone);
            return Failure{linesOf({wording.notDone, m_openError})};
        }
        QString message;
        try {
            // The false keeps Qt from opening the connection by itself; ensureOpen() has just done
            // that with the checks it needs.
            body(QSqlDatabase::database(m_connectionName, false));
            succeeded(access);
            return Result<>::success();
        } catch (const SqlFailure& failure) {
            // The order of the tests matters: replaceWithSalvage() moves the file aside, so it may
            // run only for real damage and only once per call. When it returns false, the original
            // failure is reported.
            if (firstTry && failure.notADatabase() && replaceWithSalvage())
                continue;
            message = wording.failedAt.arg(shownPath(), failure.reason());
        } catch (...) {
            message = wording.failedAt.arg(shownPath(), reasonOfCurrentException());
        }
        failed(access, message);
        return Failure{message};
    }
}

void AdHistory::succeeded(Access access)
{
    // A write that works clears the read error too, but a read leaves m_writeError standing, so an
    // ad that was not recorded is still reported after the list has been shown.
    m_readError.clear();
    if (access == Access::Write)
        m_writeError.clear();
}

void AdHistory::failed(Access access, const QString& message)
{
    (access == Access::Write ? m_writeError : m_readError) = message;
}

QString AdHistory::problems() const
{
    return linesOf({m_writeError, m_openError, m_readError});
}

QString AdHistory::takeNotice()
{
    return std::exchange(m_notice, QString());
}

Result<> AdHistory::record(const AdContent& content, const std::string& html,
                           const QDateTime& finishedAt)
{
    // The new ad queues behind those already waiting, so that recency follows the order in which
    // the ads were finished.
    m_waiting.push_back({content, html, finishedAt});
    recordWaiting();
    // Recorded, or waiting for the file; else it could not be written for good.
    if (m_writeError.isEmpty())
        return Result<>::success();
    // When the file could not be opened, m_writeError says only that the ad was not recorded;
    // m_openError adds the reason.
    return Failure{linesOf({m_writeError, m_openError})};
}

bool AdHistory::recordWaiting()
{
    static const Wording wording{
        QCoreApplication::translate("AdHistory", "The last ad was not recorded."),
        QCoreApplication::translate("AdHistory",
                                    "The last ad was not recorded in the ad history %1: %2.")};
    while (!m_waiting.empty()) {
        // The reference stays valid through attempt(), even across a retry, because the ad is
        // removed from the queue only afterwards.
        const Finished& ad = m_waiting.front();
        bool busy = false;
        // A failure stays in m_writeError, which record() and problems() say.
        static_cast<void>(attempt(Access::Write, wording, [&](const QSqlDatabase& db) {
            try {
                insertAd(db, ad);
            } catch (const SqlFailure& failure) {
                // A lock is swallowed here, so attempt() sees a body that worked and clears
                // m_writeError. That is how record() comes to report success for an ad that only
                // waits. Other failures go on to attempt(), which may salvage the file.
                if (!failure.busy())
                    throw;
                busy = true;
            }
        }));
        if (busy)
            return false; // another program holds the file; tried again later
        // Recorded, or failed for a reason waiting does not cure (said by problems()).
        m_waiting.pop_front();
    }
    return true;
}

void AdHistory::insertAd(const QSqlDatabase& db, const Finished& ad)
{
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    // The new recency is one above the highest, or 1 in an empty table. With ads at 1, 2 and 3,
    // finishing the first again moves it to 4 and leaves the others alone. On such a conflict only
    // recency and time change; the row keeps its id and the HTML stored first.
    query.prepare(
        QStringLiteral("INSERT INTO ads (%1) "
                       "VALUES ((SELECT coalesce(max(recency), 0) + 1 FROM ads), %2) "
                       "ON CONFLICT (entry_key) DO UPDATE "
                       "SET recency = excluded.recency, finished_at = excluded.finished_at")
            .arg(adRowColumns(), placeholders(adColumnCount - 1)));
    bindEntries(query, ad.content);
    query.addBindValue(bytesOf(ad.html));
    query.addBindValue(ad.finishedAt.toMSecsSinceEpoch());
    execOrThrow(query);
    // Ends the statement before the commit, so that it is no longer active when the transaction
    // closes.
    query.finish();
    transaction.commit();
}

// The SQL must select summaryColumns in their order, and its placeholders must be the match, if
// there is one, then the limit, then the offset.
Result<std::vector<AdSummary>> AdHistory::summaries(const QString& sql, const QString& match,
                                                    int limit, int offset)
{
    static const Wording wording{
        QString(),
        QCoreApplication::translate("AdHistory", "The ad history %1 cannot be read: %2.")};
    std::vector<AdSummary> rows;
    const Result<> done = attempt(Access::Read, wording, [&](const QSqlDatabase& db) {
        rows.clear(); // from a try on a damaged file
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        if (!match.isEmpty())
            query.addBindValue(match);
        // A negative limit goes through unchanged, as SQLite takes it for no limit.
        query.addBindValue(limit);
        query.addBindValue(std::max(offset, 0));
        execOrThrow(query);
        while (query.next()) {
            rows.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                            fromStoredTime(query.value(2).toLongLong()),
                            query.value(3).toString()});
        }
        // next() returns false at an error as well as after the last row; without this check a
        // list cut short would pass as complete.
        throwIfStepFailed(query);
    });
    if (!done)
        return Failure{done.reason()};
    return rows;
}

Result<std::vector<AdSummary>> AdHistory::recent(int limit, int offset)
{
    return summaries(QStringLiteral("SELECT %1 FROM ads ORDER BY recency DESC LIMIT ? OFFSET ?")
                         .arg(summaryColumns),
                     QString(), limit, offset);
}

Result<std::vector<AdSummary>> AdHistory::search(const QString& text, int limit, int offset)
{
    // The search relies on a row of ads_text having its ad's recency as rowid, which makes
    // descending rowids the latest ads first. With limit 20 and offset 40, the inner query skips
    // 40 matches and only 20 ads are joined. The outer ORDER BY is needed because a join promises
    // no order.
    const QString match = ftsQueryFor(text);
    // An empty match must not reach summaries(), which would bind no value for it and so put the
    // limit in the place of the search text.
    if (match.isEmpty())
        return recent(limit, offset);
    // The word index gives its page of matches newest first and stops there; only that page
    // is then looked up.
    return summaries(QStringLiteral("SELECT %1 FROM (SELECT rowid FROM ads_text WHERE ads_text "
                                    "MATCH ? ORDER BY rowid DESC LIMIT ? OFFSET ?) AS page "
                                    "JOIN ads ON ads.recency = page.rowid "
                                    "ORDER BY ads.recency DESC")
                         .arg(summaryColumns),
                     match, limit, offset);
}

Result<std::optional<AdRecord>> AdHistory::load(qint64 id)
{
    static const Wording wording{
        QString(),
        QCoreApplication::translate("AdHistory", "The ad history %1 cannot be read: %2.")};
    std::optional<AdRecord> found;
    const Result<> done = attempt(Access::Read, wording, [&](const QSqlDatabase& db) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM ads WHERE id = ?").arg(adRowColumns()));
        query.addBindValue(id);
        execOrThrow(query);
        // An unknown id leaves the optional empty and the call still succeeds. The id is handed on
        // because recordFrom() does not read it from the row.
        if (query.next())
            found = recordFrom(query, id);
        throwIfStepFailed(query);
    });
    if (!done)
        return Failure{done.reason()};
    return found;
}

Result<> AdHistory::remove(qint64 id)
{
    static const Wording wording{
        QCoreApplication::translate("AdHistory", "The ad was not deleted."),
        QCoreApplication::translate("AdHistory",
                                    "The ad was not deleted from the ad history %1: %2.")};
    // Unlike a recording, a deletion does not wait for a lock held past the busy timeout: it fails
    // at once and is not queued.
    return attempt(Access::Write, wording, [&](const QSqlDatabase& db) {
        WriteTransaction transaction(db);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM ads WHERE id = ?"));
        query.addBindValue(id);
        // Deleting an id that matches no row is no error in SQL, so removing an ad twice succeeds
        // both times.
        execOrThrow(query);
        query.finish();
        transaction.commit();
    });
}
