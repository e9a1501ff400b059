#include "ui/mainwindow/WizardSpellPassWindow.h"

#include "ui/mainwindow/MemoText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Replaces the whole text as one undoable step.
void replaceText(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

void replaceText(QPlainTextEdit* memo, const QString& text)
{
    QTextCursor cursor(memo->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

} // namespace

QString WizardSpellPassWindow::fieldText(SpellField field) const
{
    if (field == SpellField::Heading)
        return m_widgets.heading->text();
    return memoText(memo(field));
}

void WizardSpellPassWindow::setFieldText(SpellField field, const QString& text)
{
    if (field == SpellField::Heading)
        replaceText(m_widgets.heading, text);
    else
        replaceText(memo(field), text);
}

void WizardSpellPassWindow::setActivePage(WizardPage page)
{
    m_widgets.pages->setCurrentIndex(page);
}

void WizardSpellPassWindow::processPendingEvents()
{
    QCoreApplication::processEvents();
}

bool WizardSpellPassWindow::stopRequested() const
{
    return m_stopRequested && m_stopRequested();
}

QPlainTextEdit* WizardSpellPassWindow::memo(SpellField field) const
{
    return field == SpellField::Description ? m_widgets.description : m_widgets.shipping;
}
