#include "modules/preview/AdView.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

AdView::AdView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Always there, so the width the ad is laid out for does not depend on its length.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // The ad as buyers see it on a marketplace's page, whatever the desktop's theme: on white,
    // with black text and blue links where the ad names no colour of its own.
    QPalette paper = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, Qt::blue);
        paper.setColor(group, QPalette::LinkVisited, Qt::darkMagenta);
    }
    setPalette(paper);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

AdView::~AdView() = default;

std::unique_ptr<QTextDocument> AdView::setDocument(std::unique_ptr<QTextDocument> document)
{
    std::swap(m_document, document);
    updateScrollBars();
    viewport()->update();
    // The window may have been resized while this document was being laid out.
    announceWidthChange();
    return document;
}

qreal AdView::layoutWidth() const
{
    return viewport()->width();
}

void AdView::updateScrollBars()
{
    const QSize page = viewport()->size();
    const QSizeF size = m_document ? m_document->documentLayout()->documentSize() : QSizeF();
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setRange(0, std::max(0, qCeil(size.height()) - page.height()));
    horizontalScrollBar()->setPageStep(page.width());
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(size.width()) - page.width()));
}

void AdView::paintEvent(QPaintEvent* event)
{
    if (!m_document)
        return;
    QPainter painter(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(event->rect().translated(offset));
    painter.setClipRect(context.clip);
    m_document->documentLayout()->draw(&painter, context);
}

void AdView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    announceWidthChange();
}

void AdView::announceWidthChange()
{
    if (m_document && m_document->textWidth() != layoutWidth())
        emit layoutWidthChanged();
}

void AdView::scrollContentsBy(int, int)
{
    viewport()->update();
}

// Arrows and page keys scroll already; Home and End go to either end of the ad.
void AdView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home) {
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            return;
        }
        if (event->key() == Qt::Key_End) {
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}
