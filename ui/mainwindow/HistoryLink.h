#pragma once

#include "core/compose/AdContent.h"
#include "core/drafts/BackgroundWriter.h"
#include "core/history/AdRecord.h"
#include "ui/history/RecentAdsWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>

class AdStore;
class QWidget;
// The window's link to the ad history: every Finish is recorded, and the Recent Ads window gives
// a recorded ad back. The history's module is loaded on first use, so a run that never finishes
// an ad never loads Qt SQL nor touches the database.
class HistoryLink : public QObject
{
    Q_OBJECT

public:
    struct Places
    {
        // Where the modules are.
        QString moduleFolder;
        // The database file; empty: the one in the program's data folder.
        QString historyPath;
    };

    HistoryLink(Places places, QWidget* window);
    ~HistoryLink() override;

    // Once the clipboard holds the ad, before its message is shown. A history that cannot be
    // written never costs the seller the ad: the Recent Ads window says what went wrong. While
    // another program holds the file, the ad is tried again every second, message open or not.
    void record(const AdContent& content, const std::string& ad);
    // Shows the Recent Ads window (made on first use) in front.
    void showRecentAds();

    RecentAdsWindow* recentAdsWindow() const { return m_recentAds; }

    // Ads waiting for the history are kept in the file PATH too, until they are recorded, so
    // that a crash or a kill does not lose them.
    void keepWaitingIn(const QString& path);
    // The ads another copy left waiting in the file PATH: recorded now, and whatever must still
    // wait moves to this copy's own file. The file is removed once they are safe.
    void recordLeftOver(const QString& path);

signals:
    // Open in the Recent Ads window: the recorded entries of an ad.
    void openRequested(const AdContent& entries);
    // Open File… and Paste in the Recent Ads window.
    void openFileRequested();
    void pasteRequested();

private:
    AdStore& history();
    void handOver(const AdRecord& ad);
    void recordWaiting();
    void keepWaitingOnDisk();

    Places m_places;
    QWidget* m_window;
    std::unique_ptr<AdStore> m_history;
    QPointer<RecentAdsWindow> m_recentAds;
    // While ads wait for a file another program holds, they are tried again now and then.
    QTimer m_retry;
    // The ads handed to the history that may still wait, oldest first, and their file.
    std::deque<AdRecord> m_handedOver;
    std::unique_ptr<BackgroundWriter> m_waitingFile;
    bool m_waitingFileWritten = false;
};
