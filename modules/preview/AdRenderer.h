#pragma once

#include "modules/preview/RenderJob.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

// Renders ads on a thread of its own, so that parsing and laying out a large ad never holds up
// the window: a keystroke is handled while the preview catches up. One ad at a time; a request
// made while one is at work waits, and a later request replaces the waiting one.
class AdRenderer : public QObject
{
    Q_OBJECT

public:
    explicit AdRenderer(QObject* parent = nullptr);
    // Stops the ad at work at its next step and waits for the thread to end.
    ~AdRenderer() override;

    void render(RenderRequest request);
    bool isBusy() const { return m_busy; }

    // Stops the ad at work at its next step, with no result, and forgets the one waiting. A
    // request made later starts afresh.
    void stop();

    // Lets a document go on the renderer's thread, where taking a large one apart costs the
    // window nothing.
    void dispose(std::unique_ptr<QTextDocument> document);

signals:
    // On the window's thread; the document already belongs to it.
    void rendered(std::shared_ptr<RenderedAd> ad);
    // The ad could not be rendered; the renderer goes on with the next request.
    void failed(const QString& reason);

private:
    void start(RenderRequest request);
    void finish(std::shared_ptr<RenderedAd> ad);

    QThread m_thread;
    // Lives on m_thread: what runs there is posted to it.
    QObject* m_worker;
    // The ad at work stops when this is set; each ad gets its own.
    std::shared_ptr<std::atomic_bool> m_stopping = std::make_shared<std::atomic_bool>(false);
    bool m_busy = false;
    std::optional<RenderRequest> m_waiting;
};
