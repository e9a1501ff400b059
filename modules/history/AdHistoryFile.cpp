// AdHistory's file: opening it, another program's database beside which the history is kept, a
// damaged file moved aside and what can be salvaged from it. The queries are in AdHistory.cpp.
#include "modules/history/AdHistory.h"

#include "core/common/OwnedFile.h"
#include "modules/history/ConnectionName.h"
#include "modules/history/HistorySchema.h"
#include "modules/history/MoveAside.h"
#include "modules/history/Salvage.h"
#include "modules/history/SqlFailure.h"
#include "modules/history/SqliteHeader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>

namespace {

// Long enough to wait out another copy's recording, which holds the lock for milliseconds, and
// short enough not to hold the window: an ad that finds the file held longer waits in memory and
// is recorded by a later try (recordWaiting()).
constexpr int busyTimeoutMs = 100;
// How long two copies making a new file at once may keep each other out, and how long the last
// waiting ads are waited for when the store closes.
constexpr int settlingMs = 5000;

} // namespace

AdHistory::AdHistory(QString filePath)
    : m_filePath(std::move(filePath)), m_connectionName(uniqueConnectionName("history"))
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
