#pragma once

#include "core/compose/AdContent.h"

class DefaultsState;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The controls of one ad's entries, as Finish reads them and as a recorded ad fills them in.
struct AdEntries
{
    QLineEdit* heading;
    QLineEdit* picture;
    QLineEdit* picture2;
    QPlainTextEdit* description;
    QPlainTextEdit* shipping;
    QCheckBox* centred;
    QCheckBox* counter;

    // The ad as the entries and the current colours make it, in the ad's 8-bit text.
    AdContent read(const DefaultsState& defaults) const;
    // Empties the entries of one ad; the stored defaults are not among them.
    void clear() const;
    // The recorded entries of an ad, as if the seller had typed them; the defaults (colours,
    // centring, shipping text) stay as they are.
    void fill(const AdContent& recorded) const;
};
