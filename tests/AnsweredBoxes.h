#pragma once

#include "ui/services/MessageBox.h"

#include <QList>
#include <QStringList>

// Every message box shown while it lives: kept in `shown` and answered with ANSWER, so no box
// waits for a person.
struct AnsweredBoxes
{
    explicit AnsweredBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : handler([this, answer](const MessageBox::Request& request) {
              shown << request;
              return answer;
          })
    {
    }

    QStringList texts() const
    {
        QStringList result;
        for (const MessageBox::Request& request : shown)
            result << request.text;
        return result;
    }

    QList<MessageBox::Request> shown;
    MessageBox::ScopedHandler handler;
};
