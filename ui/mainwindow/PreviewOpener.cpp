#include "ui/mainwindow/PreviewOpener.h"

#include "ui/services/ErrorGuard.h"
#include "ui/services/ModuleLoader.h"
#include "ui/services/Pictures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int narrowestBesideWizard = 360;
constexpr int gapBesideWizard = 8;

QToolButton* createButton(QTabWidget* pages)
{
    auto* button = new QToolButton(pages);
    button->setObjectName(QStringLiteral("PreviewButton"));
    button->setIcon(pictureIcon(QStringLiteral("eye")));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QCoreApplication::translate("PreviewOpener", "Preview (%1)")
                           .arg(PreviewOpener::shortcutKey().toString(QKeySequence::NativeText)));
    button->setAccessibleName(QCoreApplication::translate("PreviewOpener", "Preview"));
    return button;
}

} // namespace

PreviewOpener::PreviewOpener(QTabWidget* pages, AdContentSource source, QString moduleFolder,
                             PreviewOptions options, EntryEditor editor)
    : QObject(pages), m_wizard(pages->window()), m_source(std::move(source)),
      m_moduleFolder(std::move(moduleFolder)), m_options(std::move(options)),
      m_editor(std::move(editor)), m_button(createButton(pages)),
      m_shortcut(new QShortcut(shortcutKey(), m_wizard))
{
    pages->setCornerWidget(m_button, Qt::BottomRightCorner);
    m_button->show();
    m_shortcut->setContext(Qt::WindowShortcut);
    connect(m_button, &QToolButton::clicked, this,
            [this] { runGuarded(m_wizard, [this] { openPreview(); }); });
    connect(m_shortcut, &QShortcut::activated, this,
            [this] { runGuarded(m_wizard, [this] { openPreview(); }); });
    m_wizard->installEventFilter(this);
}

PreviewOpener::~PreviewOpener() = default;

QKeySequence PreviewOpener::shortcutKey()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

void PreviewOpener::entriesChanged()
{
    if (m_preview)
        m_preview->entriesChanged();
}

void PreviewOpener::openPreview()
{
    const bool firstTime = !m_preview;
    if (firstTime)
        m_preview =
            loadModule<PreviewPlugin>(m_moduleFolder, "preview.so", QCoreApplication::translate("PreviewOpener", "The preview"))
                .createPreview(m_source, runGuarded, m_options, m_editor);
    QWidget* window = m_preview->widget();
    if (firstTime || !window->isVisible()) {
        // The seller goes on typing in the wizard while the preview follows.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        if (firstTime)
            placeBesideWizard(window);
        window->show();
    }
    window->raise();
}

// To the right of the wizard where the screen has room, else to its left, else where it fits.
void PreviewOpener::placeBesideWizard(QWidget* window)
{
    QScreen* screen = m_wizard->screen() ? m_wizard->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect wizard = m_wizard->frameGeometry();
    QRect place(QPoint(), window->size().boundedTo(room.size()));
    place.moveTop(std::max(room.top(), wizard.top()));
    const int roomRight = room.right() - wizard.right() - gapBesideWizard;
    const int roomLeft = wizard.left() - gapBesideWizard - room.left();
    // Where it does not fit whole beside the wizard, a narrower preview beside it still beats
    // one that covers the entries being typed.
    if (place.width() > std::max(roomRight, roomLeft) &&
        std::max(roomRight, roomLeft) >= narrowestBesideWizard)
        place.setWidth(std::max(roomRight, roomLeft));
    if (place.width() <= roomRight)
        place.moveLeft(wizard.right() + gapBesideWizard);
    else if (place.width() <= roomLeft)
        place.moveRight(wizard.left() - gapBesideWizard);
    else
        place.moveRight(room.right());
    if (place.bottom() > room.bottom())
        place.moveBottom(room.bottom());
    window->resize(place.size());
    window->move(place.topLeft());
}

// The wizard's window hidden for good (closed, not minimized) takes the preview with it.
bool PreviewOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_wizard && event->type() == QEvent::Hide && !event->spontaneous() &&
        m_preview && !m_wizard->isVisible())
        m_preview->widget()->close();
    return QObject::eventFilter(watched, event);
}
