#include "spell/SpellPass.h"

#include <array>

namespace {

using Code = SpellComponent::Code;

constexpr Code MisspelledWord = -1;
constexpr Code PassCancelled = -3;
constexpr Code EventsWaiting = -4;

struct FieldAndPage
{
    SpellField field;
    int pageIndex;
};

constexpr std::array<FieldAndPage, 3> FieldsInOrder{{
    {SpellField::Heading, HeadingPageIndex},
    {SpellField::Description, DescriptionPageIndex},
    {SpellField::Shipping, ShippingPageIndex},
}};

// Does what the code asks of the host before the check may go on; returns the code that
// decides whether it goes on (only the dialog can change it).
Code answerStoppedCheck(SpellComponent& speller, SpellPassWindow& window, Code code)
{
    if (code == EventsWaiting) {
        window.processPendingEvents();
    } else if (code == MisspelledWord) {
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

SpellComponent::Code SpellCheckField(SpellComponent& speller, SpellPassWindow& window,
                                     SpellField field)
{
    speller.CheckText(window.fieldText(field));
    Code code = speller.ResultCode();
    while (code < 0) {
        code = answerStoppedCheck(speller, window, code);
        if (code == PassCancelled)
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
    for (const auto& [field, pageIndex] : FieldsInOrder) {
        if (lastCode == PassCancelled)
            break;
        if (window.fieldText(field).isEmpty())
            continue;
        if (!begun) {
            speller.BeginPass();
            begun = true;
        }
        window.setActivePage(pageIndex);
        lastCode = SpellCheckField(speller, window, field);
    }
    window.setActivePage(DonePageIndex);
}
