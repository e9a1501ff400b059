#include "modules/preview/PreviewWindow.h"

#include "core/common/AdText.h"
#include "core/compose/AdComposer.h"
#include "modules/preview/AdRenderer.h"
#include "modules/preview/AdView.h"
#include "modules/preview/BrowserExport.h"
#include "modules/preview/FindingsPanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Pictures often arrive together; one refresh shows them all.
constexpr auto pictureGathering = 50ms;
// A window being resized sends many sizes; the ad is laid out again for the last one.
constexpr auto resizeSettling = 150ms;

QString browserFolder(const PreviewOptions& options)
{
    return options.browserFolder.isEmpty() ? defaultBrowserExportFolder() : options.browserFolder;
}

} // namespace

PreviewWindow::PreviewWindow(AdContentSource source, CommandGuard guard, PreviewOptions options,
                             EntryEditor editor, QWidget* parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source)), m_guard(std::move(guard)),
      m_options(std::move(options)), m_fetcher(new PictureFetcher(m_options.pictureLimits, this)),
      m_renderer(new AdRenderer(this)),
      m_browserExport(new BrowserExport(browserFolder(m_options), this)),
      m_editor(std::move(editor)),
      m_profile(&::listingProfile(m_options.listingProfile.toStdString()))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QCoreApplication::translate("PreviewWindow", "Preview"));
    buildControls();
    connectParts();
    resize(720, 640);
}

PreviewWindow::~PreviewWindow()
{
    // The renderer's thread takes the shown document apart.
    m_renderer->dispose(m_view->setDocument(nullptr));
}

void PreviewWindow::buildControls()
{
    m_view = new AdView(this);
    m_view->setObjectName(QStringLiteral("AdView"));
    m_view->setAccessibleName(QCoreApplication::translate("PreviewWindow", "The ad"));

    m_findingsPanel = new FindingsPanel(this);
    m_findingsPanel->setMaximumHeight(fontMetrics().lineSpacing() * 9);
    m_findingsPanel->hide();
    m_fixStatus = new QLabel(this);
    m_fixStatus->setObjectName(QStringLiteral("FixStatus"));
    m_fixStatus->setWordWrap(true);
    m_fixStatus->setTextFormat(Qt::PlainText);
    m_fixStatus->hide();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("PreviewStatus"));
    m_viewInBrowser =
        new QPushButton(QCoreApplication::translate("PreviewWindow", "View in Browser"), this);
    m_viewInBrowser->setObjectName(QStringLiteral("ViewInBrowser"));
    m_viewInBrowser->setAutoDefault(false);

    m_profileChoice = new QComboBox(this);
    m_profileChoice->setObjectName(QStringLiteral("ListingProfile"));
    for (const ListingProfile& profile : listingProfiles())
        m_profileChoice->addItem(profile.displayName(), QString::fromLatin1(profile.id));
    m_profileChoice->setCurrentIndex(m_profileChoice->findData(QString::fromLatin1(m_profile->id)));
    auto* profileLabel = new QLabel(tr("Chec&k for:"), this);
    profileLabel->setBuddy(m_profileChoice);
    m_profileChoice->setAccessibleName(tr("Check for"));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_status, 1);
    bottomRow->addWidget(m_viewInBrowser);
    bottomRow->addWidget(profileLabel);
    bottomRow->addWidget(m_profileChoice);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_findingsPanel);
    layout->addWidget(m_fixStatus);
    layout->addLayout(bottomRow);
    // The findings and their fix buttons come between the ad and "View in Browser" (see
    // showFindings); the profile's choice, added later, after it.
    setTabOrder(m_view, m_findingsPanel);
    setTabOrder(m_findingsPanel, m_viewInBrowser);
    setTabOrder(m_viewInBrowser, m_profileChoice);
}

void PreviewWindow::connectParts()
{
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this,
            [this] { m_guard(this, [this] { startRefresh(); }); });
    connect(m_renderer, &AdRenderer::rendered, this, [this](std::shared_ptr<RenderedAd> ad) {
        m_guard(this, [this, &ad] { renderingDone(std::move(ad)); });
    });
    connect(m_renderer, &AdRenderer::failed, this, [this](const QString& reason) {
        m_status->setText(
            QCoreApplication::translate("PreviewWindow", "The preview could not be made: %1")
                .arg(reason));
    });
    connect(m_fetcher, &PictureFetcher::pictureSettled, this, [this] {
        refreshSoon(pictureGathering);
        if (m_httpsWaiting)
            m_guard(this, [this] { compareHttps(); });
    });
    connect(m_findingsPanel, &FindingsPanel::fixChosen, this,
            [this](int index) { m_guard(this, [this, index] { applyFix(index); }); });
    connect(m_profileChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_guard(this, [this, index] { chooseProfile(index); }); });
    connect(m_view, &AdView::layoutWidthChanged, this, [this] { refreshSoon(resizeSettling); });
    connect(m_viewInBrowser, &QPushButton::clicked, this,
            [this] { m_guard(this, [this] { viewInBrowser(); }); });
    auto* closing = new QShortcut(QKeySequence::Close, this);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
}

void PreviewWindow::entriesChanged()
{
    m_changed = true;
    if (isVisible())
        m_refreshTimer.start(typingPause());
    updateStatus();
}

// A refresh that is not about typing (pictures, a new width) need not wait as long, but it
// never cuts a pause in typing short, and for a large ad it waits as long as typing would.
void PreviewWindow::refreshSoon(std::chrono::milliseconds delay)
{
    if (!isVisible())
        return;
    if (typingPause() > m_options.typingPause)
        delay = typingPause();
    if (!m_refreshTimer.isActive() || m_refreshTimer.remainingTimeAsDuration() < delay)
        m_refreshTimer.start(delay);
}

std::chrono::milliseconds PreviewWindow::typingPause() const
{
    constexpr std::chrono::milliseconds longestPause = 3s;
    const auto holding =
        std::chrono::duration_cast<std::chrono::milliseconds>(4 * m_startCostEstimate);
    return std::clamp(holding, m_options.typingPause,
                      std::max(longestPause, m_options.typingPause));
}

bool PreviewWindow::isBehind() const
{
    return m_changed || m_renderer->isBusy() || m_refreshTimer.isActive() || m_heldBack;
}

void PreviewWindow::startRefresh()
{
    if (!isVisible())
        return;
    if (m_heldBack)
        showRendered(std::exchange(m_heldBack, nullptr));
    QElapsedTimer cost;
    cost.start();
    RenderRequest request;
    request.content = m_source();
    // The one function Finish uses, so the preview shows exactly the clipboard's bytes.
    request.ad = ComposeAd(request.content);
    request.pictures = m_fetcher->pictures();
    request.font = fontOfItsOwn(font());
    request.width = m_view->layoutWidth();
    request.profile = m_profile;
    m_changed = false;
    m_renderer->render(std::move(request));
    m_lastCost.start = std::chrono::nanoseconds(cost.nsecsElapsed());
    // Reading the same text costs more or less from one time to the next (memory, other work on
    // the computer): the estimate follows a rise at once and a fall slowly.
    m_startCostEstimate = std::max(m_lastCost.start, m_startCostEstimate * 9 / 10);
    updateStatus();
}

// Showing a large ad holds the window too (its first paint reads all of a long paragraph), so
// while the seller is typing it waits for the same pause as reading the entries.
void PreviewWindow::renderingDone(std::shared_ptr<RenderedAd> ad)
{
    if (m_released) {
        m_renderer->dispose(std::move(ad->document));
        return;
    }
    const bool largeAd = typingPause() > m_options.typingPause;
    if (largeAd && m_changed && m_refreshTimer.isActive()) {
        m_heldBack = std::move(ad);
        updateStatus();
        return;
    }
    showRendered(std::move(ad));
}

void PreviewWindow::showRendered(std::shared_ptr<RenderedAd> rendered)
{
    QElapsedTimer cost;
    cost.start();
    m_renderer->dispose(m_view->setDocument(std::move(rendered->document)));
    m_shownAd = std::move(rendered->ad);
    m_findings = std::move(rendered->findings);
    showFindings();
    for (const QUrl& address : rendered->pictureAddresses)
        m_fetcher->fetch(address);
    updateStatus();
    m_lastCost.show = std::chrono::nanoseconds(cost.nsecsElapsed());
    emit refreshed();
}

void PreviewWindow::chooseProfile(int index)
{
    const QString id = m_profileChoice->itemData(index).toString();
    m_profile = &::listingProfile(id.toStdString());
    if (m_options.keepListingProfile) {
        const Result<> kept = m_options.keepListingProfile(id);
        sayAboutFix(kept ? QString()
                         : tr("The choice of “%1” is not kept for the next time: %2")
                               .arg(m_profile->displayName(), kept.reason()));
    }
    refreshNow();
}

void PreviewWindow::refreshNow()
{
    m_changed = true;
    if (isVisible())
        m_refreshTimer.start(0);
    updateStatus();
}

void PreviewWindow::updateStatus()
{
    if (m_renderer->isBusy())
        m_status->setText(QCoreApplication::translate("PreviewWindow", "Updating…"));
    else if (m_changed && m_refreshTimer.isActive())
        m_status->setText(QCoreApplication::translate(
            "PreviewWindow", "Behind the entries: updates when typing pauses"));
    else
        m_status->clear();
}

void PreviewWindow::viewInBrowser()
{
    // What the seller sees in the browser is what the clipboard would get now, not what the
    // preview last caught up with.
    m_browserExport->open(ComposeAd(m_source()));
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownBefore)
        m_fetcher->forgetPassingFailures();
    m_shownBefore = true;
    m_released = false;
    m_refreshTimer.start(0);
}

// A closed preview holds no pictures: the shown ad and every decoded picture go, and come again
// when it opens.
void PreviewWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        releasePictures();
}

void PreviewWindow::releasePictures()
{
    m_released = true;
    m_renderer->dispose(m_view->setDocument(nullptr));
    if (m_heldBack)
        m_renderer->dispose(std::move(m_heldBack->document));
    m_heldBack.reset();
    m_fetcher->releasePictures();
    m_changed = true;
}

void PreviewWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_refreshTimer.stop();
    m_changed = true;
    updateStatus();
}
