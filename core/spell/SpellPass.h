#pragma once

#include "core/common/WizardPage.h"
#include "core/spell/SpellComponent.h"

#include <QString>

// The texts of an ad that the spell-check pass goes through, in the order it takes them.
enum class SpellField { Heading, Description, Shipping };

// What the pass needs of the window, and nothing more, so it can run on a stand-in in tests.
class SpellPassWindow
{
public:
    virtual ~SpellPassWindow() = default;

    virtual QString fieldText(SpellField field) const = 0;
    virtual void setFieldText(SpellField field, const QString& text) = 0;
    virtual void setActivePage(WizardPage page) = 0;
    // Dispatches whatever events are waiting and returns at once when there are none.
    virtual void processPendingEvents() = 0;
    // The window wants the pass to end as the user's Cancel would (it is being closed). Asked
    // each time the check stops, after events have run.
    virtual bool stopRequested() const { return false; }
};

// Hands one field, whose page is already active, to the component and steers the check by the
// codes it returns; writes the component's text back when it differs from the field's. Returns
// 0 or more when the text is done, -3 when the user (or the window) ended the whole pass. A
// failed component call escapes as its exception, leaving the field as it was.
SpellComponent::Code spellCheckField(SpellComponent& speller, SpellPassWindow& window,
                                     SpellField field);

// The whole pass: heading, description and shipping text in turn (empty ones skipped), each on
// its own page, then the Done page. Tells the component a new pass begins just before the
// first text goes to it (so not at all when every field is empty). Stops handing out fields
// after -3. Catches nothing: a failed call leaves the pass where it is, with the page of the
// field being checked active.
void runSpellCheckPass(SpellComponent& speller, SpellPassWindow& window);
