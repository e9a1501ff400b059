#pragma once

#include <QObject>

#include <functional>

class QSessionManager;
class SessionEndRequest;

// The end of the desktop session (log-off, shut-down). It asks the close question once, when a
// default changed and the session manager lets it ask; once answered, or when it may not ask, the
// window closes without a question when the session then ends the program. A default changed
// after that answer was never asked about, so the next close asks again.
class SessionEndAnswer : public QObject
{
    Q_OBJECT

public:
    struct Window
    {
        // Whether a default changed since it was loaded or saved.
        std::function<bool()> defaultsChanged;
        // The close question inside the handlers' guard; false: the window stays open.
        std::function<bool()> closeQuery;
    };

    // Listens to the application's session manager, when there is one.
    SessionEndAnswer(Window window, QObject* parent);

    // The session's question was answered (or could not be asked): closing asks nothing more.
    bool agreed() const { return m_agreed; }

    void answer(SessionEndRequest& request);

    // A default changed again: the answer given no longer holds.
    void defaultsChanged() { m_agreed = false; }

signals:
    // The program is told to quit (the session manager ends it): its windows close next.
    void ending();

private:
    void answerManager(QSessionManager& manager);
    void endWithoutAsking();

    Window m_window;
    bool m_agreed = false;
};
