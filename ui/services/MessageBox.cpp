/*
 * Builds, places and runs message boxes. The three shorthand functions only fill in a Request;
 * show hands it to an installed handler, or else runs a real box and returns the button that
 * closed it. Button texts go in before the box is centred, because they affect its size.
 */
#include "ui/services/MessageBox.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace MessageBox {
namespace {

void centre(QMessageBox& box, QWidget* parent, Placement placement)
{
    // The box has not been shown yet, so it is given its size here for the centring below.
    box.adjustSize();
    QRect area;
    if (placement == Placement::OverParent && parent)
        area = parent->window()->frameGeometry();
    else if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // On an area of 1920 by 1080 at 0, 0 a box of 400 by 200 goes to 959 - 199, 539 - 99, that is
    // 760, 440. Without a valid area the placing is left to Qt.
    if (area.isValid())
        box.move(area.center() - box.rect().center());
}

QMessageBox::StandardButton escapeButton(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    // Yes and No alone end here; show then sets no escape button and leaves the matter to
    // QMessageBox.
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton show(QWidget* parent, const Request& request)
{
    if (const Handler& handler = DialogSeam<Handler>::handler())
        return handler(request);

    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(request.defaultButton);
    for (const auto& [button, text] : request.buttonTexts) {
        // button() gives null for a button the box does not have, so a text for it is ignored.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(text);
    }
    if (const auto escape = escapeButton(request.buttons); escape != QMessageBox::NoButton)
        box.setEscapeButton(escape);
    centre(box, parent, request.placement);
    const int result = box.exec();
    // A box without Cancel closed by Escape or its close button reports its escape button.
    return static_cast<QMessageBox::StandardButton>(result);
}

void information(QWidget* parent, const QString& title, const QString& text)
{
    // The fields left out keep the defaults of Request: an OK button and the centre of the screen.
    show(parent, {QMessageBox::Information, title, text});
}

void critical(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, {QMessageBox::Critical, title, text});
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton, Placement placement)
{
    return show(parent, {QMessageBox::Question, title, text, buttons, defaultButton, placement});
}

} // namespace MessageBox
