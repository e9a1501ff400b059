// The main window's ad history: every Finish is recorded, and the Recent Ads window gives a
// recorded ad back to the wizard.
#include "ui/sdimain.h"

#include "history/HistoryPath.h"
#include "history/HistoryPlugin.h"
#include "history/UnavailableHistory.h"
#include "ui/ErrorGuard.h"
#include "ui/ModuleLoader.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui_sdimain.h"

#include <QApplication>
#include <QShortcut>

namespace {

QString toEntryText(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TMainForm::setUpHistory()
{
    connectButton(ui->RecentAdsButton, &TMainForm::RecentAdsClick);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { runGuarded(this, [this] { RecentAdsClick(this); }); });
}

// Loaded on first use, so a run that never finishes an ad never loads Qt SQL nor touches the
// database. Without its module the history keeps nothing and says why in the Recent Ads window.
AdStore& TMainForm::history()
{
    if (!m_history) {
        const QString path =
            m_context.historyPath.isEmpty() ? standardHistoryPath() : m_context.historyPath;
        try {
            m_history = loadModule<HistoryPlugin>(m_context.moduleFolder, "history.so",
                                                  QStringLiteral("The ad history"))
                            .openHistory(path);
        } catch (const AppError& error) {
            m_history = std::make_unique<UnavailableHistory>(path, error.message());
        }
    }
    return *m_history;
}

// After the clipboard holds the ad and its message was shown. A history that cannot be written
// never costs the seller the ad: the Recent Ads window says what went wrong.
void TMainForm::recordFinishedAd(const AdContent& content, const std::string& ad)
{
    history().record(content, ad, QDateTime::currentDateTimeUtc());
    if (m_recentAds && m_recentAds->isVisible())
        m_recentAds->refresh();
}

void TMainForm::RecentAdsClick(QObject*)
{
    if (!m_recentAds) {
        m_recentAds = new RecentAdsWindow(history(), this);
        connect(m_recentAds, &RecentAdsWindow::openRequested, this,
                [this](const AdContent& ad) { runGuarded(this, [&] { openRecordedAd(ad); }); });
        // First shown over the wizard; from then on where the user leaves it.
        m_recentAds->move(frameGeometry().center() - m_recentAds->rect().center());
    }
    m_recentAds->present();
}

// The recorded entries come back as if the seller had typed them; the defaults (colours,
// centring, shipping text) stay as they are and count as unchanged. While a spell check runs the
// texts belong to it.
void TMainForm::openRecordedAd(const AdContent& entries)
{
    if (m_spellPassRunning) {
        QApplication::beep();
        return;
    }
    ui->Heading->setText(toEntryText(entries.Heading));
    ui->Picture->setText(toEntryText(entries.Picture));
    ui->Picture2->setText(toEntryText(entries.Picture2));
    ui->Description->setPlainText(toEntryText(entries.Description));
    ui->DoRubyLane->setChecked(entries.DoRubyLane);
    setActivePage(HeadingPage);
    activateWindow();
    raise();
}
