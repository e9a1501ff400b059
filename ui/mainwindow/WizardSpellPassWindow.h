#pragma once

#include "core/spell/SpellPass.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The spell-check pass's view of the wizard: its page control and the three texts.
class WizardSpellPassWindow : public SpellPassWindow
{
public:
    struct Widgets
    {
        QTabWidget* pages;
        QLineEdit* heading;
        QPlainTextEdit* description;
        QPlainTextEdit* shipping;
    };

    // `stopRequested` tells whether the window wants the pass to end (none: it never does).
    explicit WizardSpellPassWindow(const Widgets& widgets, std::function<bool()> stopRequested = {})
        : m_widgets(widgets), m_stopRequested(std::move(stopRequested))
    {
    }

    QString fieldText(SpellField field) const override;
    // Written as an edit of the field's own, so Ctrl+Z there gives back the text from before
    // the correction and the undo history from before the check stays.
    void setFieldText(SpellField field, const QString& text) override;
    void setActivePage(WizardPage page) override;
    void processPendingEvents() override;
    bool stopRequested() const override;

private:
    QPlainTextEdit* memo(SpellField field) const;

    Widgets m_widgets;
    std::function<bool()> m_stopRequested;
};
