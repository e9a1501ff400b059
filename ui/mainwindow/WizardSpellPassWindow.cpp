/*
 * Gives a spell-check pass its hold on the wizard: it reads and replaces the three texts, turns
 * the pages, lets waiting events run and reports a wish to stop.
 */
#include "ui/mainwindow/WizardSpellPassWindow.h"

#include "ui/mainwindow/MemoText.h"
#include "ui/mainwindow/UndoableEdit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

QString WizardSpellPassWindow::fieldText(SpellField field) const
{
    if (field == SpellField::Heading)
        return m_widgets.heading->text();
    return memoText(memo(field));
}

void WizardSpellPassWindow::setFieldText(SpellField field, const QString& text)
{
    if (field == SpellField::Heading)
        replaceAsEdit(m_widgets.heading, text);
    else
        replaceAsEdit(memo(field), text);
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
    // An empty callback converts to false, so without one the answer is false and nothing is
    // called.
    return m_stopRequested && m_stopRequested();
}

QPlainTextEdit* WizardSpellPassWindow::memo(SpellField field) const
{
    // Heading would end up at the shipping memo here, so both callers sort it out first.
    return field == SpellField::Description ? m_widgets.description : m_widgets.shipping;
}
