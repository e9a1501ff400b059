/*
 * Gives a spelling pass its way into the wizard's fields and pages, through the widgets held in
 * m_widgets.
 */
#include "ui/WizardSpellPassWindow.h"

#include "ui/MemoText.h"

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
        m_widgets.heading->setText(text);
    else
        memo(field)->setPlainText(text);
}

void WizardSpellPassWindow::setActivePage(WizardPage page)
{
    m_widgets.pages->setCurrentIndex(page);
}

void WizardSpellPassWindow::processPendingEvents()
{
    QCoreApplication::processEvents();
}

// The heading is a line edit, so callers deal with it first. Here whatever is not Description gets
// the shipping memo, Heading included.
QPlainTextEdit* WizardSpellPassWindow::memo(SpellField field) const
{
    return field == SpellField::Description ? m_widgets.description : m_widgets.shipping;
}
