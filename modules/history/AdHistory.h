#pragma once

#include "core/history/AdRecord.h"
#include "core/history/AdStore.h"

#include <QDateTime>
#include <QString>

class QSqlDatabase;

#include <deque>
#include <optional>
#include <string>
#include <vector>

// The ads the seller finished, in an SQLite database file (through Qt SQL's SQLite driver).
//
// Nothing is opened until the first call that needs the file; a failed open is tried again by the
// next call. The file is kept in write-ahead-log mode with a busy timeout, so two copies of the
// program may record at the same time. A file that is no SQLite database is moved aside
// ("<name>.corrupt-<yyyyMMdd-HHmmss>", never deleted) and a new one started; when the damage
// shows only later, the new one gets every ad that can still be read, and the call that met the
// damage is made again on it. An SQLite database
// of another program is left exactly as it is, and the history is kept beside it, in
// "<base>.plakaro.<suffix>" (filePath() then names that file).
//
// No call throws: a failure leaves the history as it was and makes the call fail with the reason,
// which names the file; problems() keeps saying what stays wrong. Use a store from one thread.
//
// The program reaches it through AdStore, from the history module (HistoryPlugin.h), so that Qt SQL
// is loaded only once an ad is finished or the Recent Ads window opens.
class AdHistory : public AdStore
{
public:
    explicit AdHistory(QString filePath);
    ~AdHistory() override;
    AdHistory(const AdHistory&) = delete;
    AdHistory& operator=(const AdHistory&) = delete;

    const QString& filePath() const override { return m_filePath; }

    // Records a finished ad: its entries and the HTML exactly as it went to the clipboard. When a
    // record with the same ten entries exists, only its time becomes `finishedAt` (and it comes
    // first in recent() again). Fails when it could not be recorded. While another program holds
    // the file the ad waits in memory (the window is never held for it) and the call succeeds;
    // recordWaiting() records it later.
    Result<> record(const AdContent& content, const std::string& html,
                    const QDateTime& finishedAt) override;
    int waitingAds() const override { return static_cast<int>(m_waiting.size()); }
    bool recordWaiting() override;

    // The ads in the order they were last finished, the latest first; `limit` of them from
    // `offset` on (limit < 0: all).
    Result<std::vector<AdSummary>> recent(int limit, int offset) override;

    // As recent(), only the ads whose heading, description or shipping text hold every word of
    // `text`, each also as the start of a longer word; case and accents do not matter. A text
    // without words gives recent().
    Result<std::vector<AdSummary>> search(const QString& text, int limit, int offset) override;

    // The whole record; nothing when there is none with that id.
    Result<std::optional<AdRecord>> load(qint64 id) override;

    // Removes the record; succeeds also when it was already gone.
    Result<> remove(qint64 id) override;

    // What is wrong, one line each, with the file's path: the last failed recording or deletion
    // (until one works again), why the file cannot be opened (until it opens), and the last
    // failed reading (until one works again). Empty when all is well.
    QString problems() const override;

    // "The file was moved aside to ...", once: the text after a damaged file was replaced, and
    // empty on every later call.
    QString takeNotice() override;

private:
    enum class Access { Read, Write };
    struct Wording;
    struct Finished
    {
        AdContent content;
        std::string html;
        QDateTime finishedAt;
    };

    static void insertAd(const QSqlDatabase& db, const Finished& ad);

    template <typename Body> Result<> attempt(Access access, const Wording& wording, Body&& body);
    void ensureOpen();
    void openFile();
    void openConnection();
    void closeConnection();
    bool holdsDatabase();
    void replaceDamagedFile();
    bool replaceWithSalvage();
    void useFileBesideForeign();
    void configure();
    Result<std::vector<AdSummary>> summaries(const QString& sql, const QString& match, int limit,
                                             int offset);
    void succeeded(Access access);
    void failed(Access access, const QString& message);
    QString shownPath() const;

    QString m_filePath;
    QString m_connectionName;
    bool m_open = false;
    // Why the file cannot be opened; why the last recording or deletion failed; why the last
    // reading failed. Each is cleared when that kind of call works again.
    QString m_openError;
    QString m_writeError;
    QString m_readError;
    QString m_notice;
    // The file asked for, when it turned out to be another program's database.
    QString m_foreignFile;
    // Finished ads not recorded yet, oldest first.
    std::deque<Finished> m_waiting;
};
