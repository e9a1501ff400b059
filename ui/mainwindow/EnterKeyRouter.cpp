/*
 * Filters key presses on the window's focusable widgets before those widgets see them. eventFilter
 * swallows a plain Escape and hands a plain Enter to routeEnter, which tries the memo, then the
 * focused button, then the button m_defaultButton names. Returning true ends the key there; false
 * lets the widget handle it itself.
 */
#include "ui/mainwindow/EnterKeyRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

bool isEnter(const QKeyEvent& key)
{
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift+Enter still fails the
    // test.
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

EnterKeyRouter::EnterKeyRouter(QWidget* window, DefaultButton defaultButton)
    : QObject(window), m_defaultButton(std::move(defaultButton))
{
    // Finds only the children that exist now, so the window's controls must be made first.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(this);
    }
}

bool EnterKeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    // An ignored key climbs to the parents, which may be watched too; without the focus test it
    // could be routed twice.
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier)
        return true;
    if (!isEnter(key))
        return false;
    return routeEnter(static_cast<QWidget*>(watched));
}

bool EnterKeyRouter::routeEnter(QWidget* focused)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
        // An editable memo breaks the line; a read-only one swallows the key.
        return memo->isReadOnly();
    }
    // A focused push or tool button is pressed; a check box is not: Enter never ticks one.
    QAbstractButton* button = qobject_cast<QPushButton*>(focused);
    if (!button)
        button = qobject_cast<QToolButton*>(focused);
    if (button) {
        button->click();
        return true;
    }
    QPushButton* fallback = m_defaultButton ? m_defaultButton() : nullptr;
    if (fallback && fallback->isEnabled() && fallback->isVisible()) {
        fallback->click();
        return true;
    }
    return false;
}
