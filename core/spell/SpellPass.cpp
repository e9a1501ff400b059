#include "core/spell/SpellPass.h"

#include <array>

namespace {

using Code = SpellComponent::Code;

struct FieldAndPage
{
    SpellField field;
    WizardPage page;
};

constexpr std::array<FieldAndPage, 3> fieldsInOrder{{
    {SpellField::Heading, HeadingPage},
    {SpellField::Description, DescriptionPage},
    {SpellField::Shipping, ShippingPage},
}};

// Does what the code asks of the host before the check may go on; returns the code that
// decides whether it goes on (only the dialog can change it).
Code answerStoppedCheck(SpellComponent& speller, SpellPassWindow& window, Code code)
{
    if (code == SpellCode::EventsWaiting) {
        window.processPendingEvents();
    } else if (code == SpellCode::Misspelled) {
        speller.PopupWordMisspelled(1);
        code = speller.ResultCode();
    }
    return code;
}

// Writes only a real change, so that the field's change notification (and with it the
// defaults tracking of the shipping text) follows real edits only.
void writeBackIfChanged(SpellPassWindow& window, SpellField field, const QString& checked)
{
    if (checked != window.fieldText(field))
        window.setFieldText(field, checked);
}

} // namespace

SpellComponent::Code spellCheckField(SpellComponent& speller, SpellPassWindow& window,
                                     SpellField field)
{
    speller.CheckText(window.fieldText(field));
    Code code = speller.ResultCode();
    while (!SpellCode::isDone(code)) {
        code = answerStoppedCheck(speller, window, code);
        if (window.stopRequested())
            code = SpellCode::Cancelled;
        if (code == SpellCode::Cancelled)
            break;
        code = speller.ResumeCheck();
    }
    writeBackIfChanged(window, field, speller.Text());
    return code;
}

void runSpellCheckPass(SpellComponent& speller, SpellPassWindow& window)
{
    Code lastCode = 0;
    bool begun = false;
    for (const auto& [field, page] : fieldsInOrder) {
        if (lastCode == SpellCode::Cancelled)
            break;
        if (window.fieldText(field).isEmpty())
            continue;
        if (!begun) {
            speller.beginPass();
            begun = true;
        }
        window.setActivePage(page);
        lastCode = spellCheckField(speller, window, field);
    }
    window.setActivePage(DonePage);
}
