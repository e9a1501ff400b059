#include "ui/mainwindow/WindowLook.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

// No frame, the button-face colour behind them, a narrow margin so their lines fit the width they
// were written for.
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

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
