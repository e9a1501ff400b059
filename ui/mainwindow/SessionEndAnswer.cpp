#include "ui/mainwindow/SessionEndAnswer.h"

#include "ui/mainwindow/SessionEndRequest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QtGlobal>

namespace {

// The session manager's request as Qt hands it over.
class QtSessionEndRequest : public SessionEndRequest
{
public:
    explicit QtSessionEndRequest(QSessionManager& manager) : m_manager(manager) {}

    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void cancel() override
    {
        m_manager.cancel();
        m_cancelled = true;
    }
    // On X11, QSessionManager::release() tells the session manager that the interaction ended
    // and the session may end; a cancel then needs a second interaction, which the manager may
    // refuse. After a cancel the interaction stays open: Qt ends it, cancelling, once the request
    // has been answered.
    void release() override
    {
        if (!m_cancelled)
            m_manager.release();
    }

private:
    QSessionManager& m_manager;
    bool m_cancelled = false;
};

// Calls back when the application is told to quit. On X11 that is how the session manager's
// order to end arrives, which may come without a chance to ask first.
class QuitWatcher : public QObject
{
public:
    QuitWatcher(QObject* parent, std::function<void()> quitting)
        : QObject(parent), m_quitting(std::move(quitting))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            m_quitting();
        return false;
    }

private:
    std::function<void()> m_quitting;
};

} // namespace

SessionEndAnswer::SessionEndAnswer(Window window, QObject* parent)
    : QObject(parent), m_window(std::move(window))
{
    if (!qGuiApp)
        return;
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEndAnswer::answerManager,
            Qt::DirectConnection);
    new QuitWatcher(this, [this] { endWithoutAsking(); });
}

void SessionEndAnswer::answerManager(QSessionManager& manager)
{
    QtSessionEndRequest request(manager);
    answer(request);
}

void SessionEndAnswer::answer(SessionEndRequest& request)
{
    if (m_agreed || !m_window.defaultsChanged())
        return; // nothing to ask, or asked already for this session end
    if (!request.allowsInteraction()) {
        endWithoutAsking();
        return;
    }
    // Logging off or shutting down asks what closing asks.
    if (!m_window.closeQuery()) {
        // Said while the interaction is still ours, so the session manager hears it with the
        // answer.
        request.cancel();
        request.release();
        return;
    }
    m_agreed = true;
    request.release();
}

// The session ends the program with no chance to ask: changed defaults are lost, and the user
// who reads the session's log learns why.
void SessionEndAnswer::endWithoutAsking()
{
    if (m_agreed || !m_window.defaultsChanged())
        return;
    qWarning("Plakaro: the desktop session ended the program without a chance to ask; the "
             "changed defaults were not saved.");
    m_agreed = true;
}
