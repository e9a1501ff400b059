#pragma once

#include "ui/DialogSeam.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the program goes through here, so tests can answer them without a
// person: install a handler and the boxes are never shown.
namespace MessageBox {

struct Request
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    // Where the box goes: centred on the screen, or over its parent window.
    bool centredOnScreen = true;
};

using Handler = std::function<QMessageBox::StandardButton(const Request&)>;

// Shows the box modally and returns the button that closed it (Escape and the close button
// give the escape button of the box: Cancel when it has one, else OK).
QMessageBox::StandardButton show(QWidget* parent, const Request& request);

// Replaces the real boxes while the guard lives (tests only).
using ScopedHandler = DialogSeam<Handler>::Scope;

} // namespace MessageBox
