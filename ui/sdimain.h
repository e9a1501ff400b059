#pragma once

#include "common/WizardPage.h"
#include "compose/AdContent.h"
#include "defaults/DefaultsState.h"
#include "ui/MainFormContext.h"

#include <QWidget>

#include <memory>

class AdStore;
class PreviewOpener;
class QAbstractButton;
class RecentAdsWindow;
class TAboutBox;
class QCheckBox;
class QColorDialog;
class QFrame;
class QPushButton;
class QSessionManager;
class SessionEndRequest;

namespace Ui {
class TMainForm;
}

// The wizard: seven pages (Start, Heading, Image, Description, Shipping, Spelling, Done) with the
// entries of one ad and the buttons that move between them. Handlers keep the names the buttons
// are known by; several buttons share one handler, which receives the button as its sender.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainForm(MainFormContext context = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The About box: start-up makes it, hidden, right after the window; About shows it.
    void createAboutBox();
    TAboutBox* aboutBox() const { return m_aboutBox; }

    int activePage() const;
    void setActivePage(int index);

    // The entries as the Finish command reads them, at this moment.
    AdContent adContent() const;

    // The three current colours, 0x00BBGGRR.
    ColorValue HeadColor() const { return m_defaults.color(DefaultColor::Heading); }
    ColorValue DescColor() const { return m_defaults.color(DefaultColor::Desc); }
    ColorValue ShipColor() const { return m_defaults.color(DefaultColor::Shipping); }

    // A default (colour, centring, shipping text) changed since they were loaded or saved.
    bool DefaultsChanged() const { return m_defaults.defaultsChanged(); }

    // The stored defaults into the window, and back.
    void LoadDefaults();
    void SaveDefaults();

    // Navigation and Finish.
    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn7Click(QObject* sender);
    void New1Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void About1Click(QObject* sender);

    // Colour commands.
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);

    // Next on the Spelling page: the spell-check pass.
    void CheckSpelling1Click(QObject* sender);

    // Change handlers of the defaults.
    void CenterDescriptionClick(QObject* sender);
    void ShippingChange(QObject* sender);

    // The Recent Ads window: the Start page's button and its shortcut open it; made on first
    // use, and the history with it (or with the first Finish).
    void RecentAdsClick(QObject* sender);
    RecentAdsWindow* recentAdsWindow() const { return m_recentAds; }

    // The preview of the ad: the eye in the tab strip's corner and Ctrl+Shift+P open it.
    PreviewOpener* previewOpener() const { return m_preview; }

    // Creation and closing.
    void FormCreate(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& canClose);
    // The close query inside the handlers' guard, as closing the window and the end of the
    // desktop session run it; false: the window stays open (Cancel, or an error while saving).
    bool closeQueryAllowsClose();
    // The end of the desktop session: asks the close query's question once, when a default
    // changed and the session manager lets it ask. Once answered (or when it may not ask), the
    // window closes without a question when the session then ends the program.
    void answerSessionEnd(SessionEndRequest& request);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TMainForm::*)(QObject*);

    void connectButton(QAbstractButton* button, Handler handler);
    void connectCommands();
    void setUpLook();
    void centreOnScreen();
    void setUpKeyboard();
    QPushButton* defaultButtonOfActivePage() const;
    void pageChanged(int index);
    void clearEntries();
    void bindDefaults();
    QFrame* swatchOf(DefaultColor which) const;
    void runColorCommand(DefaultColor which);
    void connectSessionEnd();
    void answerSessionEnd(QSessionManager& manager);
    void endWithoutAsking();
    void setUpHistory();
    void setUpPreview();
    AdStore& history();
    void recordFinishedAd(const AdContent& content, const std::string& ad);
    void openRecordedAd(const AdContent& entries);

    std::unique_ptr<Ui::TMainForm> ui;
    MainFormContext m_context;
    bool m_shownBefore = false;
    TAboutBox* m_aboutBox = nullptr;
    // Shared by the three colour commands; made on first use.
    QColorDialog* ColorDlg = nullptr;
    // The colours, the centring and the shipping text, and whether they changed; the controls
    // are bound to it.
    DefaultsState m_defaults;
    // The spelling component: made with the window, the same one for every pass.
    std::unique_ptr<SpellComponent> VSpell1;
    bool m_spellPassRunning = false;
    // The window was asked to close while a pass ran: the pass ends first, then it closes.
    bool m_closeAfterSpellPass = false;
    // The session is ending and its question was answered (or could not be asked): closing
    // asks nothing more, until a default changes again.
    bool m_sessionEndAgreed = false;
    std::unique_ptr<AdStore> m_history;
    RecentAdsWindow* m_recentAds = nullptr;
    PreviewOpener* m_preview = nullptr;
};
