/*
 * Carries one ad between the wizard's controls and an AdContent, with toAdText on the way out and
 * fromAdText on the way back. Reading covers every control and takes the three colours from the
 * defaults, while clearing and filling leave the centring and the shipping text alone.
 */
#include "ui/mainwindow/AdEntries.h"

#include "core/common/AdText.h"
#include "core/defaults/DefaultsState.h"
#include "ui/mainwindow/MemoText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

AdContent AdEntries::read(const DefaultsState& defaults) const
{
    AdContent content;
    content.Heading = toAdText(heading->text());
    content.HeadColor = defaults.color(DefaultColor::Heading);
    content.Picture = toAdText(picture->text());
    content.Description = toAdText(memoText(description));
    content.DescColor = defaults.color(DefaultColor::Desc);
    content.CenterDescription = centred->isChecked();
    content.Picture2 = toAdText(picture2->text());
    content.Shipping = toAdText(memoText(shipping));
    content.ShipColor = defaults.color(DefaultColor::Shipping);
    content.DoRubyLane = counter->isChecked();
    return content;
}

void AdEntries::clear() const
{
    heading->clear();
    description->clear();
    picture->clear();
    picture2->clear();
}

void AdEntries::fill(const AdContent& recorded) const
{
    // setText and setPlainText also reset the fields' undo history, so Ctrl+Z does not bring back
    // earlier typing.
    heading->setText(fromAdText(recorded.Heading));
    picture->setText(fromAdText(recorded.Picture));
    picture2->setText(fromAdText(recorded.Picture2));
    description->setPlainText(fromAdText(recorded.Description));
    counter->setChecked(recorded.DoRubyLane);
}
