/*
 * Creates the preview at the first click or shortcut, keeps it for later ones and places its
 * window on the wizard's screen. m_preview ties the methods together: while it is null,
 * entriesChanged() does nothing, the event filter has nothing to close, and openPreview() takes
 * the call as the first.
 */
#include "ui/mainwindow/PreviewOpener.h"

#include "ui/mainwindow/PreviewPlace.h"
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

QToolButton* createButton(QTabWidget* pages)
{
    auto* button = new QToolButton(pages);
    button->setObjectName(QStringLiteral("PreviewButton"));
    button->setIcon(pictureIcon(QStringLiteral("eye")));
    button->setAutoRaise(true);
    // A click does not take the focus either, so the entry being typed in keeps it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QCoreApplication::translate("PreviewOpener", "Preview (%1)")
                           .arg(PreviewOpener::shortcutKey().toString(QKeySequence::NativeText)));
    // The button shows only an icon, so a screen reader needs the name from here.
    button->setAccessibleName(QCoreApplication::translate("PreviewOpener", "Preview"));
    return button;
}

} // namespace

// PAGES must already sit in its final window, since window() is read once here. Members are
// initialized in the order of their declaration, so m_wizard has to stay declared before
// m_shortcut, which takes it as its parent.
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
    // openPreview() can throw, and Qt does not support exceptions that leave a slot, so the button
    // and the shortcut both go through runGuarded().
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
    // Noted before the preview is made, because placeOnScreen() still needs the answer afterwards.
    // If loading or creating throws, m_preview stays null and the next call starts afresh.
    const bool firstTime = !m_preview;
    if (firstTime)
        m_preview =
            loadModule<PreviewPlugin>(m_moduleFolder, "preview.so",
                                      QCoreApplication::translate("PreviewOpener", "The preview"))
                .createPreview(m_source, runGuarded, m_options, m_editor);
    QWidget* window = m_preview->widget();
    // A window already showing keeps its place and is only raised.
    if (firstTime || !window->isVisible()) {
        // The seller goes on typing in the wizard while the preview follows.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        placeOnScreen(window, firstTime);
        window->show();
    }
    window->raise();
}

// The first time beside the wizard (see previewPlaceBesideWizard); later where the seller left
// it, in the size they gave it, as far as the screen holds it.
void PreviewOpener::placeOnScreen(QWidget* window, bool firstTime)
{
    QScreen* screen = m_wizard->screen() ? m_wizard->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The preview is not decorated yet; the window manager frames it as it frames the wizard.
    const QRect wizard = m_wizard->frameGeometry();
    const QRect inner = m_wizard->geometry();
    // The frame's width on each side: with the wizard's frame at (100, 50) and its own area at
    // (102, 80), the left margin is 2 and the top margin 30.
    const QMargins frame(inner.left() - wizard.left(), inner.top() - wizard.top(),
                         wizard.right() - inner.right(), wizard.bottom() - inner.bottom());
    const QRect place = firstTime ? previewPlaceBesideWizard(room, wizard, window->size(),
                                                             window->minimumSizeHint(), frame)
                                  : previewPlaceWithin(room, window->geometry(), frame);
    window->resize(place.size());
    // resize() takes the size without the frame, but move() places the frame's corner. With
    // margins of 2 and 30, an area meant for (502, 80) needs a move to (500, 50).
    window->move(place.topLeft() - QPoint(frame.left(), frame.top()));
}

// The wizard's window hidden for good (closed, not minimized) takes the preview with it.
bool PreviewOpener::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system, as when the user minimizes the window, and
    // leave the preview open. Closing keeps m_preview, so a later opening counts as a repeat.
    if (watched == m_wizard && event->type() == QEvent::Hide && !event->spontaneous() &&
        m_preview && !m_wizard->isVisible())
        m_preview->widget()->close();
    return QObject::eventFilter(watched, event);
}
