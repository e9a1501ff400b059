#pragma once

#include "core/common/WizardPage.h"
#include "core/compose/AdContent.h"
#include "core/defaults/DefaultsState.h"
#include "ui/mainwindow/AdEntries.h"
#include "ui/mainwindow/MainFormContext.h"

#include <QWidget>

#include <memory>

class DefaultsKeeper;
class HistoryLink;
class PhotoUploadLink;
class PreviewOpener;
class QAbstractButton;
class QPushButton;
class RecentAdsWindow;
class SessionEndAnswer;
class SessionEndRequest;
class SpellCheckRun;
class TAboutBox;

namespace Ui {
class TMainForm;
}

// The wizard: seven pages (Start, Heading, Image, Description, Shipping, Spelling, Done) with the
// entries of one ad and the buttons that move between them. Handlers keep their long-standing
// names, which are not always the name of the button they serve: SpeedButton4Click is Finish's
// handler, while the button SpeedButton4 is About (About1Click). Several buttons share one
// handler, which receives the button as its sender. The work is done by the parts the window
// owns, each with one concern:
//   DefaultsKeeper    the colours, the centring, the shipping text, and the question on closing
//   SessionEndAnswer  the same question when the desktop session ends
//   SpellCheckRun     the spell-check pass
//   HistoryLink       recording finished ads, and the Recent Ads window
//   PreviewOpener     the preview
//   PhotoUploadLink   a photo from the computer into a picture field, uploaded and checked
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
    ColorValue HeadColor() const;
    ColorValue DescColor() const;
    ColorValue ShipColor() const;

    // A default (colour, centring, shipping text) changed since they were loaded or saved.
    bool DefaultsChanged() const;

    // The stored defaults into the window (saving happens on closing, through DefaultsKeeper).
    void LoadDefaults();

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

    // The Recent Ads window: the Start page's button and Ctrl+H open it.
    void RecentAdsClick(QObject* sender);
    RecentAdsWindow* recentAdsWindow() const;

    // The preview of the ad: the eye in the tab strip's corner and Ctrl+Shift+P open it.
    PreviewOpener* previewOpener() const { return m_preview; }

    // Photos into the picture fields: the fields' action, a dropped file, Ctrl+O in a field.
    PhotoUploadLink* photoUpload() const { return m_upload; }

    // Creation and closing.
    void FormCreate(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& canClose);
    // The close query inside the handlers' guard, as closing the window and the end of the
    // desktop session run it; false: the window stays open (Cancel, or an error while saving).
    bool closeQueryAllowsClose();
    // The end of the desktop session (see SessionEndAnswer).
    void answerSessionEnd(SessionEndRequest& request);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Handler = void (TMainForm::*)(QObject*);

    void connectButton(QAbstractButton* button, Handler handler);
    void connectCommands();
    void setUpLook();
    void setUpKeyboard();
    void setUpParts();
    void setUpPreview();
    QPushButton* defaultButtonOfActivePage() const;
    void openRecordedAd(const AdContent& entries);

    std::unique_ptr<Ui::TMainForm> ui;
    MainFormContext m_context;
    AdEntries m_entries{};
    bool m_shownBefore = false;
    TAboutBox* m_aboutBox = nullptr;
    // The spelling component: made with the window, the same one for every pass.
    std::unique_ptr<SpellComponent> VSpell1;
    DefaultsKeeper* m_defaults = nullptr;
    SessionEndAnswer* m_sessionEnd = nullptr;
    SpellCheckRun* m_spellCheck = nullptr;
    HistoryLink* m_history = nullptr;
    PreviewOpener* m_preview = nullptr;
    PhotoUploadLink* m_upload = nullptr;
};
