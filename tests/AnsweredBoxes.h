#pragma once

#include "ui/services/MessageBox.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>

// Every message box shown while it lives is kept in `shown` and answered without a person: from
// `answers` in turn, and once they are used up with the answer given to the constructor. A box is
// answered only with a button it offers, else with OK, as a person could.
struct AnsweredBoxes
{
    explicit AnsweredBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : whenNoneLeft(answer)
    {
    }

    QStringList texts() const
    {
        QStringList result;
        for (const MessageBox::Request& request : shown)
            result << request.text;
        return result;
    }

    // How many boxes with TEXT were shown.
    int count(const QString& text) const
    {
        return int(std::count_if(shown.begin(), shown.end(),
                                 [&](const MessageBox::Request& r) { return r.text == text; }));
    }

    QList<MessageBox::Request> shown;
    QList<QMessageBox::StandardButton> answers;
    QMessageBox::StandardButton whenNoneLeft;
    // Called for each box before it is answered, e.g. to log it beside other events.
    std::function<void(const MessageBox::Request&)> onShown;

    MessageBox::ScopedHandler handler{[this](const MessageBox::Request& request) {
        shown << request;
        if (onShown)
            onShown(request);
        const QMessageBox::StandardButton answer =
            answers.isEmpty() ? whenNoneLeft : answers.takeFirst();
        return request.buttons.testFlag(answer) ? answer : QMessageBox::Ok;
    }};
};
