/*
 * Copies the document's raw text and turns Qt's paragraph and line separators into newlines in
 * place.
 */
#include "ui/mainwindow/MemoText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString memoText(const QPlainTextEdit* memo)
{
    QString text = memo->document()->toRawText();
    for (QChar& ch : text) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = u'\n';
    }
    return text;
}
