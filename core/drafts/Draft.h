#pragma once

#include "core/compose/AdContent.h"

#include <QDateTime>
#include <QString>

#include <array>

// The stored defaults as a draft keeps them: the three colours (heading, description, shipping;
// 0x00BBGGRR), the centring and the shipping text with "\n" line breaks.
struct DraftDefaults
{
    std::array<ColorValue, 3> colors{};
    bool centred = false;
    QString shippingText;

    bool operator==(const DraftDefaults&) const = default;
};

// The ad being written, as the window holds it between two Finishes: the four entries exactly as
// typed, the defaults' controls, the counter box and the page shown, and when it last changed.
struct Draft
{
    QString heading;
    QString picture;
    QString picture2;
    QString description;
    DraftDefaults defaults;
    bool counter = true;
    int page = 0;
    QDateTime changedAt; // UTC

    bool operator==(const Draft&) const = default;
};

// Whether a draft is worth offering back: an entry holds text, or a default differs from the
// ones stored now.
bool holdsSomething(const Draft& draft, const DraftDefaults& stored);

// What names the draft to the seller: its heading, else the first words of its description.
QString draftTitle(const Draft& draft);
