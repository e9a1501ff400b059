#include "modules/history/AdHistory.h"

#include "core/common/AdText.h"
#include "core/common/AppError.h"
#include "core/common/OwnedFile.h"
#include "modules/history/EntryKey.h"
#include "modules/history/FtsQuery.h"
#include "modules/history/HistorySchema.h"
#include "modules/history/MoveAside.h"
#include "modules/history/Salvage.h"
#include "modules/history/SqlFailure.h"
#include "modules/history/SqliteHeader.h"
#include "modules/history/WriteTransaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

namespace {

// Long enough to wait out another copy's recording, which holds the lock for milliseconds, and
// short enough not to hold the window: an ad that finds the file held longer waits in memory and
// is recorded by a later try (recordWaiting()).
constexpr int busyTimeoutMs = 100;
// How long two copies making a new file at once may keep each other out, and how long the last
// waiting ads are waited for when the store closes.
constexpr int settlingMs = 5000;

// Qt SQL's connection names are shared by the whole process, which may hold more than one copy of
// this code (the history module beside a test's own), so the name also says whose counter it is.
QString uniqueConnectionName()
{
    static std::atomic<int> stores{0};
    return QStringLiteral("plakaro-history-%1-%2")
        .arg(reinterpret_cast<quintptr>(&stores), 0, 16)
        .arg(++stores);
}

QDateTime fromStoredTime(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// A glimpse of the description, never all of a long one.
const QString summaryColumns =
    QStringLiteral("ads.id, ads.heading, ads.finished_at, substr(ads.description, 1, 300)");

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void bindEntries(QSqlQuery& query, const AdContent& c)
{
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

AdRecord recordFrom(const QSqlQuery& q, qint64 id)
{
    AdRecord record;
    record.id = id;
    AdContent& c = record.content;
    c.Heading = toAdText(q.value(0).toString());
    c.HeadColor = q.value(1).toInt();
    c.Picture = toAdText(q.value(2).toString());
    c.Description = toAdText(q.value(3).toString());
    c.DescColor = q.value(4).toInt();
    c.CenterDescription = q.value(5).toInt() != 0;
    c.Picture2 = toAdText(q.value(6).toString());
    c.Shipping = toAdText(q.value(7).toString());
    c.ShipColor = q.value(8).toInt();
    c.DoRubyLane = q.value(9).toInt() != 0;
    record.html = q.value(10).toByteArray().toStdString();
    record.finishedAt = fromStoredTime(q.value(11).toLongLong());
    return record;
}

// A query that stopped at an error, not after its last row, failed.
void throwIfStepFailed(const QSqlQuery& query)
{
    if (query.lastError().isValid())
        throw SqlFailure::from(query.lastError());
}

// Called inside a catch block only.
QString reasonOfCurrentException()
{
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

AdHistory::AdHistory(QString filePath)
    : m_filePath(std::move(filePath)), m_connectionName(uniqueConnectionName())
{
}

// Ads still waiting get a last, longer chance: the program is ending, no window waits.
AdHistory::~AdHistory()
{
    const QDeadlineTimer deadline(settlingMs);
    while (!recordWaiting() && !deadline.hasExpired())
        QThread::msleep(20);
    closeConnection();
}

QString AdHistory::shownPath() const
{
    return QDir::toNativeSeparators(m_filePath);
}

// A file whose damage shows only now (SQLite reports corruption) is replaced by a new one holding
// what could still be read, and the call is made once more on that.
template <typename Body> bool AdHistory::attempt(Access access, const Wording& wording, Body&& body)
{
    for (bool firstTry = true;; firstTry = false) {
        try {
            ensureOpen();
        } catch (...) {
            m_openError =
                QCoreApplication::translate("AdHistory", "The ad history %1 cannot be opened: %2.")
                    .arg(shownPath(), reasonOfCurrentException());
            if (!wording.notDone.isEmpty())
                failed(access, wording.notDone);
            return false;
        }
        try {
            body(QSqlDatabase::database(m_connectionName, false));
            succeeded(access);
            return true;
        } catch (const SqlFailure& failure) {
            if (firstTry && failure.notADatabase() && replaceWithSalvage())
                continue;
            failed(access, wording.failedAt.arg(shownPath(), failure.reason()));
        } catch (...) {
            failed(access, wording.failedAt.arg(shownPath(), reasonOfCurrentException()));
        }
        return false;
    }
}

void AdHistory::succeeded(Access access)
{
    m_readError.clear();
    if (access == Access::Write)
        m_writeError.clear();
}

void AdHistory::failed(Access access, const QString& message)
{
    (access == Access::Write ? m_writeError : m_readError) = message;
}

QString AdHistory::lastError() const
{
    QStringList parts;
    for (const QString* part : {&m_writeError, &m_openError, &m_readError}) {
        if (!part->isEmpty())
            parts << *part;
    }
    return parts.join(u'\n');
}

QString AdHistory::takeNotice()
{
    return std::exchange(m_notice, QString());
}

void AdHistory::ensureOpen()
{
    if (m_open)
        return;
    // Two copies starting a new file at once: one may find it locked while the other sets it up
    // (some of SQLite's steps there do not wait for the lock). It is only a moment; try again.
    QDeadlineTimer deadline(settlingMs);
    for (int attempt = 1;; ++attempt) {
        try {
            openFile();
            break;
        } catch (const SqlFailure& failure) {
            closeConnection();
            if (!failure.busy() || deadline.hasExpired())
                throw;
            QThread::msleep(static_cast<unsigned long>(std::min(5 * attempt, 50)));
        } catch (...) {
            closeConnection();
            throw;
        }
    }
    m_open = true;
    m_openError.clear();
}

void AdHistory::openFile()
{
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        throw SqlFailure(QCoreApplication::translate("AdHistory", "its folder cannot be made"));
    // SQLite would block on a FIFO for ever, and write through any link.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (const Result<> replaceable = OwnedFile::mayReplace(m_filePath + suffix); !replaceable)
            throw SqlFailure(suffix.isEmpty() ? replaceable.reason()
                                              : QStringLiteral("%1%2: %3")
                                                    .arg(QFileInfo(m_filePath).fileName(), suffix,
                                                         replaceable.reason()));
    }
    // A file that is plainly no database is moved aside before SQLite touches it or its "-wal"
    // file; one whose damage shows only in its pages, after the first read.
    if (!startsLikeSqliteDatabase(m_filePath))
        replaceDamagedFile();
    openConnection();
    if (!holdsDatabase()) {
        closeConnection();
        replaceDamagedFile();
        openConnection();
        if (!holdsDatabase())
            throw SqlFailure(QCoreApplication::translate(
                "AdHistory", "a new file cannot be started in its place"));
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Before anything is written, not even the journal mode into the file's header.
    if (!holdsAdHistory(db)) {
        closeConnection();
        useFileBesideForeign();
        openFile();
        return;
    }
    requireKnownHistoryVersion(db);
    configure();
    migrateHistory(db);
}

void AdHistory::openConnection()
{
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!db.isValid())
        throw SqlFailure(QCoreApplication::translate(
            "AdHistory", "Qt's SQLite driver is missing (on Debian, the package "
                         "libqt6sql6-sqlite)"));
    db.setDatabaseName(m_filePath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open())
        throw SqlFailure::from(db.lastError());
}

void AdHistory::closeConnection()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// SQLite opens any file; the first read of its schema tells whether it is a database.
bool AdHistory::holdsDatabase()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return true;
    const SqlFailure failure = SqlFailure::from(query.lastError());
    if (!failure.notADatabase())
        throw failure;
    return false;
}

// Another program's database is left exactly as it is; the history goes into a file beside it.
void AdHistory::useFileBesideForeign()
{
    if (!m_foreignFile.isEmpty())
        throw SqlFailure(QCoreApplication::translate(
                             "AdHistory", "it is an SQLite database of another program, and so is "
                                          "%1")
                             .arg(QDir::toNativeSeparators(m_foreignFile)));
    m_foreignFile = m_filePath;
    const QFileInfo foreign(m_filePath);
    m_filePath = foreign.dir().filePath(foreign.completeBaseName() + QStringLiteral(".plakaro.") +
                                        foreign.suffix());
    m_notice = QCoreApplication::translate(
                   "AdHistory", "The file %1 is an SQLite database of another program, not an ad "
                                "history; it was left as it is, and the ad history is kept in %2.")
                   .arg(QDir::toNativeSeparators(m_foreignFile), shownPath());
}

bool AdHistory::replaceWithSalvage()
{
    closeConnection();
    const QString movedTo = moveAside(m_filePath, QDateTime::currentDateTime());
    if (movedTo.isEmpty())
        return false;
    try {
        ensureOpen();
    } catch (...) {
        return false;
    }
    const SalvageCount count = salvageAds(movedTo, QSqlDatabase::database(m_connectionName, false));
    m_notice =
        QCoreApplication::translate(
            "AdHistory", "The ad history %1 was damaged. It was moved aside to %2, and a new "
                         "history was started with the ads that could still be read: %3 "
                         "saved, %4 lost.")
            .arg(shownPath(), QDir::toNativeSeparators(movedTo))
            .arg(count.saved)
            .arg(count.lost);
    return true;
}

void AdHistory::replaceDamagedFile()
{
    const QString movedTo = moveAside(m_filePath, QDateTime::currentDateTime());
    if (movedTo.isEmpty())
        throw SqlFailure(QCoreApplication::translate(
            "AdHistory", "it is not an SQLite database, and it cannot be moved "
                         "aside to start a new one"));
    m_notice = QCoreApplication::translate(
                   "AdHistory", "The file %1 was not a readable ad history. It was moved aside to "
                                "%2, and a new history was started.")
                   .arg(shownPath(), QDir::toNativeSeparators(movedTo));
}

void AdHistory::configure()
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    runSql(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    // Readers and one writer at a time, across processes; the mode stays with the file.
    runSql(db, QStringLiteral("PRAGMA journal_mode = WAL")).finish();
    // Commits wait for no disk flush; the log is flushed when it is copied into the file. A
    // crash of the program loses nothing; a power cut may lose the last ads recorded, never the
    // file. A flush at every commit made recording wait for the disk (see bench/README.md).
    runSql(db, QStringLiteral("PRAGMA synchronous = NORMAL"));
}

bool AdHistory::record(const AdContent& content, const std::string& html,
                       const QDateTime& finishedAt)
{
    m_waiting.push_back({content, html, finishedAt});
    recordWaiting();
    // Recorded, or waiting for the file; false when it could not be written for good.
    return m_writeError.isEmpty();
}

bool AdHistory::recordWaiting()
{
    static const Wording wording{
        QCoreApplication::translate("AdHistory", "The last ad was not recorded."),
        QCoreApplication::translate("AdHistory",
                                    "The last ad was not recorded in the ad history %1: %2.")};
    while (!m_waiting.empty()) {
        const Finished& ad = m_waiting.front();
        bool busy = false;
        attempt(Access::Write, wording, [&](const QSqlDatabase& db) {
            try {
                insertAd(db, ad);
            } catch (const SqlFailure& failure) {
                if (!failure.busy())
                    throw;
                busy = true;
            }
        });
        if (busy)
            return false; // another program holds the file; tried again later
        // Recorded, or failed for a reason waiting does not cure (said by lastError()).
        m_waiting.pop_front();
    }
    return true;
}

void AdHistory::insertAd(const QSqlDatabase& db, const Finished& ad)
{
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO ads (recency, entry_key, heading, head_color, picture, description, "
        "desc_color, center_description, picture2, shipping, ship_color, counter, html, "
        "finished_at) "
        "VALUES ((SELECT coalesce(max(recency), 0) + 1 FROM ads), "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (entry_key) DO UPDATE "
        "SET recency = excluded.recency, finished_at = excluded.finished_at"));
    bindEntries(query, ad.content);
    query.addBindValue(bytesOf(ad.html));
    query.addBindValue(ad.finishedAt.toMSecsSinceEpoch());
    execOrThrow(query);
    query.finish();
    transaction.commit();
}

std::vector<AdSummary> AdHistory::summaries(const QString& sql, const QString& match, int limit,
                                            int offset)
{
    static const Wording wording{
        QString(),
        QCoreApplication::translate("AdHistory", "The ad history %1 cannot be read: %2.")};
    std::vector<AdSummary> rows;
    const bool done = attempt(Access::Read, wording, [&](const QSqlDatabase& db) {
        rows.clear(); // from a try on a damaged file
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        if (!match.isEmpty())
            query.addBindValue(match);
        query.addBindValue(limit);
        query.addBindValue(std::max(offset, 0));
        execOrThrow(query);
        while (query.next()) {
            rows.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                            fromStoredTime(query.value(2).toLongLong()),
                            query.value(3).toString()});
        }
        throwIfStepFailed(query);
    });
    if (!done)
        rows.clear();
    return rows;
}

std::vector<AdSummary> AdHistory::recent(int limit, int offset)
{
    return summaries(QStringLiteral("SELECT %1 FROM ads ORDER BY recency DESC LIMIT ? OFFSET ?")
                         .arg(summaryColumns),
                     QString(), limit, offset);
}

std::vector<AdSummary> AdHistory::search(const QString& text, int limit, int offset)
{
    const QString match = ftsQueryFor(text);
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

std::optional<AdRecord> AdHistory::load(qint64 id)
{
    static const Wording wording{
        QString(),
        QCoreApplication::translate("AdHistory", "The ad history %1 cannot be read: %2.")};
    std::optional<AdRecord> found;
    const bool done = attempt(Access::Read, wording, [&](const QSqlDatabase& db) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(
            "SELECT heading, head_color, picture, description, desc_color, center_description, "
            "picture2, shipping, ship_color, counter, html, finished_at FROM ads WHERE id = ?"));
        query.addBindValue(id);
        execOrThrow(query);
        if (query.next())
            found = recordFrom(query, id);
        throwIfStepFailed(query);
    });
    if (!done)
        found.reset();
    return found;
}

bool AdHistory::remove(qint64 id)
{
    static const Wording wording{
        QCoreApplication::translate("AdHistory", "The ad was not deleted."),
        QCoreApplication::translate("AdHistory",
                                    "The ad was not deleted from the ad history %1: %2.")};
    return attempt(Access::Write, wording, [&](const QSqlDatabase& db) {
        WriteTransaction transaction(db);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM ads WHERE id = ?"));
        query.addBindValue(id);
        execOrThrow(query);
        query.finish();
        transaction.commit();
    });
}
