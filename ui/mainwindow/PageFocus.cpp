/*
 * Goes once round the window's focus chain, starting at the tab widget, and focuses the first
 * control in the page that Tab could reach.
 */
#include "ui/mainwindow/PageFocus.h"

#include <QTabWidget>

void focusFirstControlOfPage(QTabWidget* pages, int index)
{
    QWidget* page = pages->widget(index);
    QWidget* focused = pages->window()->focusWidget();
    if (!page || !focused || !(focused == page || page->isAncestorOf(focused)))
        return;
    QWidget* start = pages->focusProxy() ? pages->focusProxy() : pages;
    for (QWidget* next = start->nextInFocusChain(); next != start;
         next = next->nextInFocusChain()) {
        // A control with a focus proxy is passed over, since its focus would land on the proxy.
        if (page->isAncestorOf(next) && next->isEnabled() && next->isVisible() &&
            (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
