/*
 * Both overloads insert the new text over the selected old one, since setText() and setPlainText()
 * would clear the undo history.
 */
#include "ui/mainwindow/UndoableEdit.h"

#include "ui/mainwindow/MemoText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void replaceAsEdit(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->selectAll();
    field->insert(text);
}

void replaceAsEdit(QPlainTextEdit* memo, const QString& text)
{
    if (memoText(memo) == text)
        return;
    QTextCursor cursor(memo->document());
    // The block joins removal and insertion into one undo step.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}
