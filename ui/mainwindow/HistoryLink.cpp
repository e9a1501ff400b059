#include "ui/mainwindow/HistoryLink.h"

#include "core/common/AppError.h"
#include "core/common/OwnedFile.h"
#include "core/drafts/WaitingAdsFormat.h"
#include "core/history/HistoryPlugin.h"
#include "ui/history/HistoryPath.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui/history/UnavailableHistory.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/ModuleLoader.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <optional>

HistoryLink::HistoryLink(Places places, QWidget* window)
    : QObject(window), m_places(std::move(places)), m_window(window)
{
    m_retry.setInterval(1000);
    connect(&m_retry, &QTimer::timeout, this, &HistoryLink::recordWaiting);
}

// The window goes before the history it shows. Ads still waiting get a last chance; what still
// waits then stays in its file for the next start.
HistoryLink::~HistoryLink()
{
    delete m_recentAds;
    if (!m_history || m_history->waitingAds() == 0)
        return;
    const QDeadlineTimer deadline(2000);
    while (!m_history->recordWaiting() && !deadline.hasExpired())
        QThread::msleep(20);
    keepWaitingOnDisk();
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
    handOver({0, content, ad, QDateTime::currentDateTimeUtc()});
    keepWaitingOnDisk();
    if (history().waitingAds() > 0)
        m_retry.start();
    if (m_recentAds && m_recentAds->isVisible())
        m_recentAds->refresh();
}

// The ad is kept until the history no longer holds it waiting (keepWaitingOnDisk()). Finish has
// given it whatever happens here; the Recent Ads window says what failed.
void HistoryLink::handOver(const AdRecord& ad)
{
    m_handedOver.push_back(ad);
    static_cast<void>(history().record(ad.content, ad.html, ad.finishedAt));
}

void HistoryLink::recordWaiting()
{
    const bool allRecorded = history().recordWaiting();
    keepWaitingOnDisk();
    if (!allRecorded)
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
        connect(m_recentAds, &RecentAdsWindow::pasteRequested, this, &HistoryLink::pasteRequested);
        // First shown over the wizard; from then on where the user leaves it.
        m_recentAds->move(m_window->frameGeometry().center() - m_recentAds->rect().center());
    }
    m_recentAds->present();
}

void HistoryLink::keepWaitingIn(const QString& path)
{
    m_waitingFile = std::make_unique<BackgroundWriter>(
        path, std::chrono::milliseconds(0), [](const Result<>& outcome) {
            if (!outcome)
                qWarning("Plakaro: the ads waiting for the history could not be kept on disk: %s",
                         qUtf8Printable(outcome.reason()));
        });
    m_waitingFileWritten = false;
}

// The history keeps its waiting ads in the order they were handed over; those it no longer
// holds were recorded (or failed for good, as the Recent Ads window says).
void HistoryLink::keepWaitingOnDisk()
{
    const auto waiting = static_cast<std::size_t>(m_history ? m_history->waitingAds() : 0);
    while (m_handedOver.size() > waiting)
        m_handedOver.pop_front();
    if (!m_waitingFile)
        return;
    if (m_handedOver.empty()) {
        if (m_waitingFileWritten)
            m_waitingFile->remove();
        m_waitingFileWritten = false;
        return;
    }
    m_waitingFile->keep([ads = std::vector<AdRecord>(m_handedOver.begin(), m_handedOver.end())] {
        return waitingAdsToJson(ads);
    });
    m_waitingFileWritten = true;
}

void HistoryLink::recordLeftOver(const QString& path)
{
    QFile file;
    const Result<> opened = OwnedFile::openForReading(file, path);
    std::optional<Result<std::vector<AdRecord>>> ads;
    if (opened)
        ads = waitingAdsFromJson(file.readAll());
    if (!ads || !*ads) {
        qWarning("Plakaro: the waiting ads in %s cannot be read: %s", qUtf8Printable(path),
                 qUtf8Printable(ads ? ads->reason() : opened.reason()));
        return; // left where it is, never deleted
    }
    for (const AdRecord& ad : ads->value())
        handOver(ad);
    const bool ownFile = m_waitingFile && path == m_waitingFile->path();
    if (ownFile)
        m_waitingFileWritten = true; // it holds them now and follows what still waits
    keepWaitingOnDisk();
    if (m_waitingFile)
        m_waitingFile->flush();
    // Removed only once nothing in it depends on it any more.
    const bool safe =
        m_handedOver.empty() || (m_waitingFile && QFile::exists(m_waitingFile->path()));
    if (!ownFile && safe)
        removeFile(path);
    if (history().waitingAds() > 0)
        m_retry.start();
}
