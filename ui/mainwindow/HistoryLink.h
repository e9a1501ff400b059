#pragma once

#include "core/compose/AdContent.h"
#include "ui/history/RecentAdsWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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

    // After the clipboard holds the ad and its message was shown. A history that cannot be
    // written never costs the seller the ad: the Recent Ads window says what went wrong.
    void record(const AdContent& content, const std::string& ad);
    // Shows the Recent Ads window (made on first use) in front.
    void showRecentAds();

    RecentAdsWindow* recentAdsWindow() const { return m_recentAds; }

signals:
    // Open in the Recent Ads window: the recorded entries of an ad.
    void openRequested(const AdContent& entries);
    // Open File… and Paste in the Recent Ads window.
    void openFileRequested();
    void pasteRequested();

private:
    AdStore& history();
    void recordWaiting();

    Places m_places;
    QWidget* m_window;
    std::unique_ptr<AdStore> m_history;
    QPointer<RecentAdsWindow> m_recentAds;
    // While ads wait for a file another program holds, they are tried again now and then.
    QTimer m_retry;
};
