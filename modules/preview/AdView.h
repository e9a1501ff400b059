#pragma once

#include <QAbstractScrollArea>

#include <memory>

class QTextDocument;

// Shows a rich-text document that was laid out elsewhere, as QTextBrowser would draw it, but
// without laying it out again: QTextEdit lays out every document it is given on the window's
// thread, which for a large ad holds up typing for a second. Scrolls with the mouse wheel, the
// scroll bars and the keyboard; the scroll position stays when the document is replaced.
class AdView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit AdView(QWidget* parent = nullptr);
    ~AdView() override;

    // Shows DOCUMENT, laid out for layoutWidth(), and gives back the one shown before.
    std::unique_ptr<QTextDocument> setDocument(std::unique_ptr<QTextDocument> document);
    QTextDocument* document() const { return m_document.get(); }

    // The width documents are to be laid out for: the viewport's.
    qreal layoutWidth() const;

signals:
    // The viewport changed width, so the shown document needs laying out anew.
    void layoutWidthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateScrollBars();
    void announceWidthChange();

    std::unique_ptr<QTextDocument> m_document;
};
