#include "ui/sdimain.h"

#include "history/AdStore.h"
#include "spell/SpellPass.h"
#include "spell/VSSpell.h"
#include "ui/About.h"
#include "ui/ClipboardExport.h"
#include "ui/EnterKeyRouter.h"
#include "ui/ErrorGuard.h"
#include "ui/MemoText.h"
#include "ui/Pictures.h"
#include "ui/ReadOnlyWhileChecking.h"
#include "ui/SansSerifFont.h"
#include "ui/SpellDialog.h"
#include "ui/WizardSpellPassWindow.h"
#include "ui_sdimain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace {

// Help texts sit on the page like printed text: no frame, the button-face colour behind them, a
// narrow margin so their lines fit the width they were written for.
void styleAsHelpText(QPlainTextEdit* memo)
{
    memo->document()->setDocumentMargin(1);
    QPalette palette = memo->palette();
    const QColor face = palette.color(QPalette::Button);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, face);
    memo->setPalette(palette);
}

// Labels take the width of their text, so a wider system font never cuts them off; check boxes
// grow for the same reason but never shrink below their place.
void fitTextControls(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            label->resize(label->sizeHint().width(), label->height());
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
}

std::unique_ptr<SpellComponent> createSpellComponent(const MainFormContext& context,
                                                     QWidget* window)
{
    if (!context.createSpellComponent)
        return std::make_unique<TVSSpell>(spellDialogPrompt(window));
    std::unique_ptr<SpellComponent> component = context.createSpellComponent(window);
    if (!component)
        throw AppError(QStringLiteral("The spelling component could not be created"));
    return component;
}

std::string toAdText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace

TMainForm::TMainForm(MainFormContext context, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TMainForm>()), m_context(std::move(context))
{
    // Set before the controls exist, so they are laid out once, in the window's own font.
    setFont(sansSerifFont(13));
    ui->setupUi(this);
    VSpell1 = createSpellComponent(m_context, this);
    setUpLook();
    setUpKeyboard();
    bindDefaults();
    connectCommands();
    connectSessionEnd();
    setUpHistory();
    setUpPreview();
    runGuarded(this, [this] { FormCreate(this); });
}

TMainForm::~TMainForm() = default;

void TMainForm::setUpLook()
{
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
    fitTextControls(this);
}

void TMainForm::showEvent(QShowEvent* event)
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreOnScreen();
    }
    QWidget::showEvent(event);
}

void TMainForm::centreOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TMainForm::setUpKeyboard()
{
    new EnterKeyRouter(this, [this] { return defaultButtonOfActivePage(); });
    connect(ui->PageCtrl, &QTabWidget::currentChanged, this, &TMainForm::pageChanged);
    // At start the tab strip has the focus; no entry is preselected.
    ui->PageCtrl->setFocus();
}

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
    for (QPushButton* button : ui->PageCtrl->currentWidget()->findChildren<QPushButton*>()) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

// Qt carries the focus along when it was on the page just left, but to the control focused last
// time on the new page; the wizard starts each page at its first control instead. When the focus
// was elsewhere (on the tab strip) it stays there.
void TMainForm::pageChanged(int index)
{
    QWidget* page = ui->PageCtrl->widget(index);
    QWidget* focused = focusWidget();
    if (!page || !focused || !(focused == page || page->isAncestorOf(focused)))
        return;
    QWidget* start = ui->PageCtrl->focusProxy() ? ui->PageCtrl->focusProxy() : ui->PageCtrl;
    for (QWidget* next = start->nextInFocusChain(); next != start;
         next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isEnabled() && next->isVisible() &&
            (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

AdContent TMainForm::adContent() const
{
    AdContent content;
    content.Heading = toAdText(ui->Heading->text());
    content.HeadColor = HeadColor();
    content.Picture = toAdText(ui->Picture->text());
    content.Description = toAdText(memoText(ui->Description));
    content.DescColor = DescColor();
    content.CenterDescription = ui->CenterDescription->isChecked();
    content.Picture2 = toAdText(ui->Picture2->text());
    content.Shipping = toAdText(memoText(ui->Shipping));
    content.ShipColor = ShipColor();
    content.DoRubyLane = ui->DoRubyLane->isChecked();
    return content;
}

void TMainForm::BitBtn2Click(QObject*)
{
    setActivePage((activePage() + 1) % WizardPageCount);
}

void TMainForm::BitBtn1Click(QObject*)
{
    setActivePage((activePage() + WizardPageCount - 1) % WizardPageCount);
}

void TMainForm::BitBtn7Click(QObject*)
{
    setActivePage(StartPage);
}

// A new ad: the entries of the last one go, the stored defaults (shipping text, colours,
// centring) stay. No question is asked.
void TMainForm::New1Click(QObject* sender)
{
    clearEntries();
    ui->DoRubyLane->setChecked(true);
    BitBtn2Click(sender);
}

void TMainForm::SpeedButton4Click(QObject*)
{
    if (const auto exported = ExportAdToClipboard([this] { return adContent(); }, this))
        recordFinishedAd(exported->content, exported->ad);
}

void TMainForm::createAboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(this);
}

// The box's result means nothing; the window stays on its page.
void TMainForm::About1Click(QObject*)
{
    createAboutBox();
    m_aboutBox->exec();
}

void TMainForm::CheckSpelling1Click(QObject*)
{
    // The pass lets the window handle events while a long text is checked; a second Next on the
    // Spelling page meanwhile must not start a pass that takes the component from this one.
    if (m_spellPassRunning)
        return;
    bool closeAfterwards = false;
    {
        const QScopedValueRollback running(m_spellPassRunning, true);
        const QScopedValueRollback closeRequest(m_closeAfterSpellPass, false);
        const ReadOnlyWhileChecking readOnly{ui->Heading, ui->Description, ui->Shipping};
        WizardSpellPassWindow window({ui->PageCtrl, ui->Heading, ui->Description, ui->Shipping},
                                     [this] { return m_closeAfterSpellPass; });
        runSpellCheckPass(*VSpell1, window);
        closeAfterwards = m_closeAfterSpellPass;
    }
    if (closeAfterwards)
        close();
}

// The defaults start clean: nothing has changed them before they are loaded.
void TMainForm::FormCreate(QObject*)
{
    clearEntries();
    LoadDefaults();
}

// The entries of one ad; the stored defaults are not among them.
void TMainForm::clearEntries()
{
    ui->Heading->clear();
    ui->Description->clear();
    ui->Picture->clear();
    ui->Picture2->clear();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (m_spellPassRunning) {
        // Closing ends the pass as Cancel would, keeping the corrections made so far; the
        // window then closes as always, question included.
        m_closeAfterSpellPass = true;
        event->ignore();
        return;
    }
    // The session's question was answered already; the session manager now ends the program.
    if (m_sessionEndAgreed) {
        event->accept();
        return;
    }
    event->setAccepted(closeQueryAllowsClose());
}
