#include "modules/preview/AdRenderer.h"

#include "core/common/AppError.h"

#include <QCoreApplication>

AdRenderer::AdRenderer(QObject* parent) : QObject(parent), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("Preview renderer"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

AdRenderer::~AdRenderer()
{
    m_stopping = true;
    m_thread.quit();
    m_thread.wait();
}

void AdRenderer::render(RenderRequest request)
{
    if (m_busy) {
        m_waiting = std::move(request);
        return;
    }
    start(std::move(request));
}

void AdRenderer::start(RenderRequest request)
{
    m_busy = true;
    auto shared = std::make_shared<RenderRequest>(std::move(request));
    QThread* home = thread();
    QMetaObject::invokeMethod(
        m_worker,
        [this, shared, home] {
            auto ad = std::make_shared<RenderedAd>();
            // Nothing may escape into the thread's event loop.
            try {
                *ad = renderAd(*shared, m_stopping);
            } catch (const std::exception& error) {
                ad->failure = errorText(error);
            } catch (...) {
                ad->failure = QCoreApplication::translate("AdRenderer", "unknown error");
            }
            if (ad->document)
                ad->document->moveToThread(home);
            QMetaObject::invokeMethod(
                this, [this, ad] { finish(ad); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AdRenderer::finish(std::shared_ptr<RenderedAd> ad)
{
    m_busy = false;
    if (m_waiting) {
        RenderRequest next = std::move(*m_waiting);
        m_waiting.reset();
        start(std::move(next));
    }
    if (ad->document)
        emit rendered(std::move(ad));
    else if (!ad->failure.isEmpty())
        emit failed(ad->failure);
}

void AdRenderer::dispose(std::unique_ptr<QTextDocument> document)
{
    if (!document)
        return;
    QTextDocument* leaving = document.release();
    leaving->moveToThread(&m_thread);
    leaving->deleteLater();
}
