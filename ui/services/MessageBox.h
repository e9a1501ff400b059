#pragma once

#include "ui/services/DialogSeam.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <map>

class QWidget;

// Every message box of the program goes through here, so tests can answer them without a
// person: install a handler and the boxes are never shown.
namespace MessageBox {

// Where a box goes: centred on the screen, or over its parent window.
enum class Placement { CentredOnScreen, OverParent };

struct Request
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    Placement placement = Placement::CentredOnScreen;
    // Buttons that say what they do in place of their standard text.
    std::map<QMessageBox::StandardButton, QString> buttonTexts = {};
};

using Handler = std::function<QMessageBox::StandardButton(const Request&)>;

// Shows the box modally and returns the button that closed it (Escape and the close button
// give the escape button of the box: Cancel when it has one, else OK).
QMessageBox::StandardButton show(QWidget* parent, const Request& request);

// The shapes the program uses: a note with OK, an error with OK, and a question.
void information(QWidget* parent, const QString& title, const QString& text);
void critical(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton,
                                     Placement placement = Placement::CentredOnScreen);

// Replaces the real boxes while the guard lives (tests only).
using ScopedHandler = DialogSeam<Handler>::Scope;

} // namespace MessageBox
