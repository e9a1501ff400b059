#include "ui/About.h"

#include "ui/Pictures.h"
#include "ui/SansSerifFont.h"
#include "ui_About.h"

#include <QPushButton>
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

// Each time it opens, OK has the focus. (QDialog itself centres the box over its parent window,
// or on the screen when it has none.)
void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}
