#pragma once

#include "core/compose/AdContent.h"
#include "core/listing/ListingCheck.h"
#include "core/preview/PreviewPlugin.h"
#include "modules/preview/PictureFetcher.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdRenderer;
class AdView;
class BrowserExport;
class FindingsPanel;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
struct RenderedAd;

// What one refresh cost the window's own thread: reading and composing the entries before the
// renderer's thread takes over, and showing what it made.
struct RefreshCost
{
    std::chrono::nanoseconds start{0};
    std::chrono::nanoseconds show{0};
};

// The preview: the ad exactly as Finish would put it on the clipboard (ComposeAd of the current
// entries), drawn by Qt's rich-text engine with its pictures fetched from the web, and under it
// the listing check's findings. It follows the entries after a pause in typing, keeps its scroll
// position, and does the expensive part of a refresh on a thread of its own, saying so while it
// is behind. It works only while shown: nothing is composed or fetched while it is closed.
//
// The check follows the listing profile chosen under the ad. A finding with a fix has a button
// beside it; the fix is made by EDITOR in the wizard's field, as the seller's own edit, and the
// preview catches up at once. A picture goes from http to https only once the https address has
// been fetched and shows the same picture. A picture entry naming a photo on this computer offers
// the program's photo upload (PreviewOptions::uploadPhoto).
//
// A top-level window of its own; give it no parent, so that it can stay beside the wizard. GUARD
// runs its commands (the program's runGuarded).
class PreviewWindow : public QWidget, public PreviewSurface
{
    Q_OBJECT

public:
    PreviewWindow(AdContentSource source, CommandGuard guard, PreviewOptions options = {},
                  EntryEditor editor = {}, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    QWidget* widget() override { return this; }
    void entriesChanged() override;
    const std::string& shownAd() const override { return m_shownAd; }
    bool isBehind() const override;

    // What the check found in the shown ad.
    const std::vector<ListingFinding>& findings() const { return m_findings; }

    // The profile the check follows.
    const ListingProfile& listingProfile() const { return *m_profile; }

    // How long typing must pause before a refresh starts: the options' pause, or four times what
    // starting a refresh holds the window (as recent refreshes went), whichever is longer, at
    // most 3 s. Reading a 10 MB description out of its edit holds the window for a good part of
    // a second, so such an ad waits until the seller has clearly stopped typing.
    std::chrono::milliseconds typingPause() const;

    const RefreshCost& lastRefreshCost() const { return m_lastCost; }

signals:
    // A newly rendered ad is shown.
    void refreshed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void releasePictures();
    void buildControls();
    void connectParts();
    void startRefresh();
    void refreshSoon(std::chrono::milliseconds delay);
    void renderingDone(std::shared_ptr<RenderedAd> ad);
    void showRendered(std::shared_ptr<RenderedAd> rendered);
    void showFindings();
    void giveFindingsRoom();
    void updateStatus();
    void viewInBrowser();
    void chooseProfile(int index);
    void applyFix(int index);
    void startUpload(const ListingFix& fix);
    void makeEdit(const EntryEdit& edit);
    void compareHttps();
    void refreshNow();
    void sayAboutFix(const QString& text);
    // The place among the fix buttons of the one with the focus.
    std::optional<std::size_t> focusedFix() const;

    AdContentSource m_source;
    CommandGuard m_guard;
    PreviewOptions m_options;
    PictureFetcher* m_fetcher;
    AdRenderer* m_renderer;
    BrowserExport* m_browserExport;
    AdView* m_view = nullptr;
    FindingsPanel* m_findingsPanel = nullptr;
    QLabel* m_fixStatus = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_viewInBrowser = nullptr;
    QComboBox* m_profileChoice = nullptr;
    QSplitter* m_split = nullptr;
    // The seller moved the splitter: the findings keep the room given them.
    bool m_splitChosen = false;
    EntryEditor m_editor;
    const ListingProfile* m_profile;
    // A picture to be given by https once its https address is seen to show the same picture.
    std::optional<ListingFix> m_httpsWaiting;
    // Where the focus was among the fix buttons when a fix was made: it goes back there once the
    // findings that follow the fix are shown.
    std::optional<std::size_t> m_refocusFix;
    QTimer m_refreshTimer;
    // The entries changed after the ad at work (or shown) was composed.
    bool m_changed = true;
    bool m_shownBefore = false;
    // Closed: the pictures were let go, and a rendering still under way is not shown.
    bool m_released = false;
    RefreshCost m_lastCost;
    std::chrono::nanoseconds m_startCostEstimate{0};
    // A large ad rendered while the seller was typing, shown at the next pause.
    std::shared_ptr<RenderedAd> m_heldBack;
    std::string m_shownAd;
    std::vector<ListingFinding> m_findings;
};
