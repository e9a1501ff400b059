#include "ui/mainwindow/HistoryLink.h"

#include "core/common/AppError.h"
#include "core/history/HistoryPath.h"
#include "core/history/HistoryPlugin.h"
#include "core/history/UnavailableHistory.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/ModuleLoader.h"

#include <QDateTime>

HistoryLink::HistoryLink(Places places, QWidget* window)
    : QObject(window), m_places(std::move(places)), m_window(window)
{
    m_retry.setInterval(1000);
    connect(&m_retry, &QTimer::timeout, this, &HistoryLink::recordWaiting);
}

// The window goes before the history it shows.
HistoryLink::~HistoryLink()
{
    delete m_recentAds;
}

// Without its module the history keeps nothing and says why in the Recent Ads window.
AdStore& HistoryLink::history()
{
    if (!m_history) {
        const QString path =
            m_places.historyPath.isEmpty() ? standardHistoryPath() : m_places.historyPath;
        try {
            m_history =
                loadModule<HistoryPlugin>(m_places.moduleFolder, "history.so", tr("The ad history"))
                    .openHistory(path);
        } catch (const AppError& error) {
            m_history = std::make_unique<UnavailableHistory>(path, error.message());
        }
    }
    return *m_history;
}

void HistoryLink::record(const AdContent& content, const std::string& ad)
{
    history().record(content, ad, QDateTime::currentDateTimeUtc());
    if (history().waitingAds() > 0)
        m_retry.start();
    if (m_recentAds && m_recentAds->isVisible())
        m_recentAds->refresh();
}

void HistoryLink::recordWaiting()
{
    if (!history().recordWaiting())
        return; // still held: the timer goes on
    m_retry.stop();
    if (m_recentAds && m_recentAds->isVisible())
        m_recentAds->refresh();
}

void HistoryLink::showRecentAds()
{
    if (!m_recentAds) {
        m_recentAds = new RecentAdsWindow(history(), m_window);
        connect(m_recentAds, &RecentAdsWindow::openRequested, this, &HistoryLink::openRequested);
        connect(m_recentAds, &RecentAdsWindow::openFileRequested, this,
                &HistoryLink::openFileRequested);
        connect(m_recentAds, &RecentAdsWindow::pasteRequested, this,
                &HistoryLink::pasteRequested);
        // First shown over the wizard; from then on where the user leaves it.
        m_recentAds->move(m_window->frameGeometry().center() - m_recentAds->rect().center());
    }
    m_recentAds->present();
}
