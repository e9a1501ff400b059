/*
 * Builds the wizard window and ties its buttons, fields and shortcut to the parts that do the
 * work. Construction has a fixed order: the controls, the set of entries and the spelling
 * component, then the parts, then the commands that call them, and last the preview and the stored
 * defaults. A click runs inside a guard and reaches a handler, which turns a page, opens a window
 * or passes the request to a part. The ad is read from the fields and the defaults' state at the
 * moment it is asked for.
 */
#include "ui/mainwindow/sdimain.h"

#include "core/common/AppError.h"
#include "core/spell/VSSpell.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/SpellDialog.h"
#include "ui/mainwindow/AdOpener.h"
#include "ui/mainwindow/DefaultsKeeper.h"
#include "ui/mainwindow/DraftKeeper.h"
#include "ui/mainwindow/EnterKeyRouter.h"
#include "ui/mainwindow/EntryFixer.h"
#include "ui/mainwindow/HistoryLink.h"
#include "ui/mainwindow/ListingProfileSetting.h"
#include "ui/mainwindow/PageFocus.h"
#include "ui/mainwindow/PhotoUploadLink.h"
#include "ui/mainwindow/PreviewOpener.h"
#include "ui/mainwindow/SessionEndAnswer.h"
#include "ui/mainwindow/SpellCheckRun.h"
#include "ui/mainwindow/WindowLook.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/Pictures.h"
#include "ui/services/SansSerifFont.h"
#include "ui_sdimain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QShortcut>

namespace {

// Without a factory in the context the window uses TVSSpell with the spelling dialog as its
// prompt. A factory that returns null is an error rather than a reason to fall back, because
// setUpParts dereferences the component. The exception leaves the constructor, as this call is not
// guarded.
std::unique_ptr<SpellComponent> createSpellComponent(const MainFormContext& context,
                                                     QWidget* window)
{
    if (!context.createSpellComponent)
        return std::make_unique<TVSSpell>(spellDialogPrompt(window));
    std::unique_ptr<SpellComponent> component = context.createSpellComponent(window);
    if (!component)
        throw AppError(QCoreApplication::translate("TMainForm",
                                                   "The spelling component could not be created"));
    return component;
}

} // namespace

TMainForm::TMainForm(MainFormContext context, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TMainForm>()), m_context(std::move(context))
{
    // Set before the controls exist, so they are laid out once, in the window's own font.
    setFont(sansSerifFont(13));
    ui->setupUi(this);
    // The fields exist only after setupUi, and setUpParts and setUpPreview hand this set on, so it
    // is filled between them.
    m_entries = {ui->Heading,  ui->Picture,           ui->Picture2,  ui->Description,
                 ui->Shipping, ui->CenterDescription, ui->DoRubyLane};
    VSpell1 = createSpellComponent(m_context, this);
    setUpLook();
    setUpKeyboard();
    setUpParts();
    connectCommands();
    setUpPreview();
    // Runs last because clearing and loading the fields can set off the change signals connected
    // above, and their handlers use m_defaults and m_preview.
    runGuarded(this, [this] { FormCreate(this); });
}

// Defined here, where Ui::TMainForm is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TMainForm::~TMainForm() = default;

void TMainForm::setUpLook()
{
    // CustomizeWindowHint turns off the default title bar hints, so just the ones named here
    // apply. Maximise is left out, which suits the fixed size below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(542, 346);
    for (QPlainTextEdit* memo :
         {ui->Memo1, ui->Memo2, ui->Memo3, ui->Memo4, ui->Memo5, ui->Memo6, ui->Memo7, ui->Memo8})
        styleAsHelpText(memo);
    // Start-up gives the application the program's icon, which the window shows; a window made
    // on its own gets its own copy.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(programIcon());
    showButtonPictures(this);
    // One reading of the side picture serves all three pages.
    const QPixmap side = picturePixmap(QStringLiteral("side.ppm"));
    for (QLabel* image : {ui->Image1, ui->Image2, ui->Image3})
        image->setPixmap(side);
    // A label given a pixmap has no text, so the three side pictures are passed over here and keep
    // their size.
    fitTextControls(this);
}

void TMainForm::showEvent(QShowEvent* event)
{
    // Centred on the first show only, so a window that is hidden and shown again stays where the
    // user moved it.
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TMainForm::setUpKeyboard()
{
    // The router gets a function rather than a button, since the answer changes with the page.
    new EnterKeyRouter(this, [this] { return defaultButtonOfActivePage(); });
    connect(ui->PageCtrl, &QTabWidget::currentChanged, this,
            [this](int index) { focusFirstControlOfPage(ui->PageCtrl, index); });
    // At start the tab strip has the focus; no entry is preselected.
    ui->PageCtrl->setFocus();
}

void TMainForm::setUpParts()
{
    // Made first: the session's answer asks it through DefaultsChanged and the close query, and
    // the drafts and the opener are handed it directly.
    m_defaults = new DefaultsKeeper(
        {ui->HeadColorBox, ui->DescColorBox, ui->ShipColorBox, ui->CenterDescription, ui->Shipping},
        {m_context.shippingDirectory, m_context.dataDirectory}, this);

    m_sessionEnd = new SessionEndAnswer(
        {[this] { return DefaultsChanged(); }, [this] { return closeQueryAllowsClose(); }}, this);
    connect(m_defaults, &DefaultsKeeper::changed, m_sessionEnd, &SessionEndAnswer::defaultsChanged);

    m_spellCheck = new SpellCheckRun(
        *VSpell1, {ui->PageCtrl, ui->Heading, ui->Description, ui->Shipping}, this);
    connect(m_spellCheck, &SpellCheckRun::closeWanted, this, &QWidget::close);

    m_upload =
        new PhotoUploadLink({ui->Picture, ui->Picture2},
                            {m_context.moduleFolder, m_context.previewOptions.pictureLimits}, this);

    m_history = new HistoryLink({m_context.moduleFolder, m_context.historyPath}, this);
    // This does not come through connectButton, so it brings its own guard; Qt does not support
    // exceptions that leave a slot.
    connect(m_history, &HistoryLink::openRequested, this, [this](const AdContent& entries) {
        runGuarded(this, [&] { openRecordedAd(entries); });
    });

    // Made after the history and the session's answer, because the connections below need both
    // objects to exist.
    m_drafts = new DraftKeeper(m_entries, ui->PageCtrl, *m_defaults, m_context.draftFolder, this);
    connect(m_drafts, &DraftKeeper::waitingAdsFile, m_history, &HistoryLink::keepWaitingIn);
    connect(m_drafts, &DraftKeeper::leftOverAds, m_history, &HistoryLink::recordLeftOver);
    connect(m_sessionEnd, &SessionEndAnswer::ending, m_drafts, &DraftKeeper::sessionEnding);
    // The callbacks are evaluated when the opener calls them, so it sees the spell check and the
    // page as they are then, not as they were at construction.
    m_opener =
        new AdOpener({this, m_entries, m_defaults, [this] { return m_spellCheck->isRunning(); },
                      [this] { return activePage() == StartPage; },
                      [this] {
                          setActivePage(HeadingPage);
                          activateWindow();
                          raise();
                      }});
    connect(m_history, &HistoryLink::openFileRequested, m_opener, &AdOpener::chooseFile);
    connect(m_history, &HistoryLink::pasteRequested, m_opener, &AdOpener::paste);
}

// The preview follows every change that moves the ad's bytes, and its fixes are edits of the
// entries' own fields.
void TMainForm::setUpPreview()
{
    // A copy is completed here, so the options in m_context stay as they were given.
    PreviewOptions options = m_context.previewOptions;
    options.listingProfile = storedListingProfile();
    options.keepListingProfile = storeListingProfile;
    // The lambdas below take copies of the fixer, as this local one is gone when the function
    // returns.
    const EntryFixer fixer(m_entries);
    options.uploadPhoto = [this, fixer](const EntryEdit& expected, const QString& path) {
        return fixer.uploadPhoto(expected, path, *m_upload);
    };
    m_preview = new PreviewOpener(
        ui->PageCtrl, [this] { return adContent(); }, m_context.moduleFolder, std::move(options),
        [fixer](const EntryEdit& edit) { return fixer.apply(edit); });
    const auto changed = [this] { m_preview->entriesChanged(); };
    for (QLineEdit* entry : {ui->Heading, ui->Picture, ui->Picture2})
        connect(entry, &QLineEdit::textChanged, m_preview, changed);
    for (QPlainTextEdit* memo : {ui->Description, ui->Shipping})
        connect(memo, &QPlainTextEdit::textChanged, m_preview, changed);
    for (QCheckBox* box : {ui->CenterDescription, ui->DoRubyLane})
        connect(box, &QCheckBox::toggled, m_preview, changed);
    // The colours have no entry field of their own. They live in the defaults' state, so that is
    // where their changes are heard.
    connect(&m_defaults->state(), &DefaultsState::colorChanged, m_preview, changed);
}

// Button and handler are captured by value, because the slot runs long after this call has
// returned. The guard surrounds each single click, and the clicked button becomes the handler's
// sender.
void TMainForm::connectButton(QAbstractButton* button, Handler handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler] { runGuarded(this, [&] { (this->*handler)(button); }); });
}

void TMainForm::connectCommands()
{
    for (QAbstractButton* back : {ui->BitBtn1, ui->BitBtn5, ui->BitBtn9, ui->BitBtn13, ui->BitBtn17,
                                  ui->BitBtn21, ui->BitBtn25})
        connectButton(back, &TMainForm::BitBtn1Click);
    connectButton(ui->BitBtn2, &TMainForm::New1Click);
    // BitBtn22 is not in this list: it starts the spell check instead of simply turning the page.
    // BitBtn2 gets here by way of New1Click, which ends in the same step forward.
    for (QAbstractButton* next :
         {ui->BitBtn6, ui->BitBtn10, ui->BitBtn14, ui->BitBtn18, ui->BitBtn26})
        connectButton(next, &TMainForm::BitBtn2Click);
    connectButton(ui->BitBtn22, &TMainForm::CheckSpelling1Click);
    for (QAbstractButton* cancel :
         {ui->BitBtn7, ui->BitBtn11, ui->BitBtn15, ui->BitBtn19, ui->BitBtn23, ui->BitBtn27})
        connectButton(cancel, &TMainForm::BitBtn7Click);
    for (QAbstractButton* finish : {ui->BitBtn20, ui->BitBtn24, ui->BitBtn28})
        connectButton(finish, &TMainForm::SpeedButton4Click);
    connectButton(ui->SpeedButton4, &TMainForm::About1Click);
    connectButton(ui->SpeedButton1, &TMainForm::SpeedButton1Click);
    connectButton(ui->SpeedButton2, &TMainForm::SpeedButton2Click);
    connectButton(ui->SpeedButton3, &TMainForm::SpeedButton3Click);
    connectButton(ui->RecentAdsButton, &TMainForm::RecentAdsClick);
    auto* recentAds = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(recentAds, &QShortcut::activated, this,
            [this] { runGuarded(this, [this] { RecentAdsClick(this); }); });

    // Both signals also fire when code changes the field, not just on user input, so the two
    // handlers below can run while defaults are being loaded.
    connect(ui->CenterDescription, &QCheckBox::toggled, this, [this] {
        runGuarded(this, [this] { CenterDescriptionClick(ui->CenterDescription); });
    });
    connect(ui->Shipping, &QPlainTextEdit::textChanged, this,
            [this] { runGuarded(this, [this] { ShippingChange(ui->Shipping); }); });
}

int TMainForm::activePage() const
{
    return ui->PageCtrl->currentIndex();
}

void TMainForm::setActivePage(int index)
{
    ui->PageCtrl->setCurrentIndex(index);
}

QPushButton* TMainForm::defaultButtonOfActivePage() const
{
    // Just the active page is searched, since a button on another page may be marked default too.
    // The tab widget must have a page, or currentWidget() is null.
    for (QPushButton* button : ui->PageCtrl->currentWidget()->findChildren<QPushButton*>()) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

AdContent TMainForm::adContent() const
{
    return m_entries.read(m_defaults->state());
}

ColorValue TMainForm::HeadColor() const
{
    return m_defaults->state().color(DefaultColor::Heading);
}

ColorValue TMainForm::DescColor() const
{
    return m_defaults->state().color(DefaultColor::Desc);
}

ColorValue TMainForm::ShipColor() const
{
    return m_defaults->state().color(DefaultColor::Shipping);
}

bool TMainForm::DefaultsChanged() const
{
    return m_defaults->state().defaultsChanged();
}

void TMainForm::LoadDefaults()
{
    m_defaults->load();
}

void TMainForm::BitBtn2Click(QObject*)
{
    // The remainder wraps the last page to the first: with seven pages, page 6 gives 7 % 7 = 0.
    setActivePage((activePage() + 1) % WizardPageCount);
}

void TMainForm::BitBtn1Click(QObject*)
{
    // The page count is added first because % keeps the sign in C++. From page 0 of seven, -1 % 7
    // would be -1, which is no page, while (0 + 7 - 1) % 7 gives 6, the last one.
    setActivePage((activePage() + WizardPageCount - 1) % WizardPageCount);
}

void TMainForm::BitBtn7Click(QObject*)
{
    // Only the page changes; the entries keep their text.
    setActivePage(StartPage);
}

// A new ad: the entries of the last one go, the stored defaults (shipping text, colours,
// centring) stay. No question is asked.
void TMainForm::New1Click(QObject* sender)
{
    m_entries.clear();
    ui->DoRubyLane->setChecked(true);
    // The step is relative to the page showing, so it reaches the Heading page only from the Start
    // page.
    BitBtn2Click(sender);
}

// The export gets a function that reads the fields, not a finished reading. The history then
// records the content handed back with the ad, so the two belong together even if a field changes
// afterwards.
void TMainForm::SpeedButton4Click(QObject*)
{
    // Recorded before the message is shown, so that an ad waiting for a held history is tried
    // again while the message is open.
    exportAdToClipboard(
        [this] { return adContent(); }, this,
        [this](const ExportedAd& exported) { m_history->record(exported.content, exported.ad); });
}

void TMainForm::createAboutBox()
{
    // Start-up and About1Click both come through here, so a later call must keep the box already
    // made.
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(this);
}

// The box's result means nothing; the window stays on its page.
void TMainForm::About1Click(QObject*)
{
    createAboutBox();
    m_aboutBox->exec();
}

void TMainForm::SpeedButton1Click(QObject*)
{
    m_defaults->chooseColor(DefaultColor::Heading);
}

void TMainForm::SpeedButton2Click(QObject*)
{
    m_defaults->chooseColor(DefaultColor::Desc);
}

void TMainForm::SpeedButton3Click(QObject*)
{
    m_defaults->chooseColor(DefaultColor::Shipping);
}

void TMainForm::CheckSpelling1Click(QObject*)
{
    m_spellCheck->run();
}

void TMainForm::CenterDescriptionClick(QObject*)
{
    m_defaults->centringClicked();
}

void TMainForm::ShippingChange(QObject*)
{
    m_defaults->shippingEdited();
}

void TMainForm::RecentAdsClick(QObject*)
{
    m_history->showRecentAds();
}

RecentAdsWindow* TMainForm::recentAdsWindow() const
{
    return m_history->recentAdsWindow();
}

// While a spell check runs the texts belong to it.
void TMainForm::openRecordedAd(const AdContent& entries)
{
    // A request can arrive in the middle of a pass, because the pass lets events run. It is
    // dropped with a beep, not kept for later.
    if (m_spellCheck->isRunning()) {
        QApplication::beep();
        return;
    }
    m_entries.fill(entries);
    setActivePage(HeadingPage);
    // The request comes from the Recent Ads window, so the wizard has to be brought to the front.
    activateWindow();
    raise();
}

void TMainForm::openAdFile(const QString& path)
{
    m_opener->openFile(path);
}

// The defaults start clean: nothing has changed them before they are loaded.
void TMainForm::FormCreate(QObject*)
{
    m_entries.clear();
    LoadDefaults();
}

void TMainForm::startDrafts()
{
    // The constructor does not do this, so the drafts stay unstarted until the window's maker
    // calls it.
    m_drafts->start();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Closing ends a running spell check as Cancel would, keeping the corrections made so far;
    // once it has ended the window closes again (SpellCheckRun::closeWanted), question included.
    if (m_spellCheck->isRunning()) {
        // The pass is still using the fields when this event arrives, so the close is refused now
        // and asked for again later.
        m_spellCheck->endForClose();
        event->ignore();
        return;
    }
    // The session's question was answered already; the session manager now ends the program.
    if (m_sessionEnd->agreed()) {
        event->accept();
        return;
    }
    event->setAccepted(closeQueryAllowsClose());
    // Reported only once the close is certain. After Cancel or a failed save the window stays open
    // and the drafts are told nothing.
    if (event->isAccepted())
        m_drafts->closeChosen();
}

bool TMainForm::closeQueryAllowsClose()
{
    bool allowsClose = false; // stays false when the query fails
    runGuarded(this, [&] {
        bool canClose = true;
        FormCloseQuery(this, canClose);
        // Reached only if the query returned normally; an exception skips this line and leaves the
        // refusal in place.
        allowsClose = canClose;
    });
    return allowsClose;
}

void TMainForm::FormCloseQuery(QObject*, bool& canClose)
{
    canClose = m_defaults->askOnClose();
}

void TMainForm::answerSessionEnd(SessionEndRequest& request)
{
    // The answer can draw on the two callbacks given in setUpParts. Once it has been agreed,
    // closeEvent accepts without asking again.
    m_sessionEnd->answer(request);
}
