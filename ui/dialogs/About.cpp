#include "ui/dialogs/About.h"

#include "ui/services/Pictures.h"
#include "ui/services/SansSerifFont.h"
#include "ui_About.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {
constexpr int fontPixelHeight = 11;
constexpr QSize iconSize(32, 32);
} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    // The text keeps the theme's colour (black in the standard palette), so it stays readable
    // on a dark theme.
    setFont(sansSerifFont(fontPixelHeight));
    showProgramIcon();
    setFixedSize(size());
}

TAboutBox::~TAboutBox() = default;

// The 2x bitmap is picked on a high-density screen, so the icon stays crisp when scaled.
void TAboutBox::showProgramIcon()
{
    const QIcon icon = pictureIcon(QStringLiteral("coins"));
    ui->ProgramIcon->setPixmap(icon.pixmap(iconSize, devicePixelRatio()));
}

// Each time it opens it stands in the middle of the screen, wherever the main window is, and OK
// has the focus.
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnScreen();
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}

// The screen the main window is on; QDialog would centre the box over the window instead.
void TAboutBox::centreOnScreen()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// QDialog closes on Escape as if a cancel button had been pressed; this box has none.
void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
