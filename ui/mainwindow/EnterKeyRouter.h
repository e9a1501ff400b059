#pragma once

#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

// Gives Enter and Escape their meaning in a window that is not a dialog: Enter presses the
// focused push button, else the default button of what is shown (when there is one); memos keep
// Enter for themselves; Escape does nothing. Qt's own default-button handling only works inside
// a QDialog and keeps one default button per dialog, which a wizard with one per page cannot use.
class EnterKeyRouter : public QObject
{
    Q_OBJECT

public:
    using DefaultButton = std::function<QPushButton*()>;

    // Watches every widget of window that can take the keyboard focus.
    EnterKeyRouter(QWidget* window, DefaultButton defaultButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routeEnter(QWidget* focused);

    DefaultButton m_defaultButton;
};
