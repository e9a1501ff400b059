#pragma once

#include "core/common/Result.h"
#include "core/history/AdRecord.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// An ad with the given texts; the other entries are fixed and unlike their defaults, so that a
// record that lost one of them shows.
inline AdContent adWith(const char* heading, const char* description = "Hand made",
                        const char* shipping = "Buyer pays shipping")
{
    AdContent c;
    c.Heading = heading;
    c.HeadColor = 0x0000FF;
    c.Picture = "http://pics.example/front.jpg";
    c.Description = description;
    c.DescColor = 0x008000;
    c.CenterDescription = true;
    c.Picture2 = "http://pics.example/back.jpg";
    c.Shipping = shipping;
    c.ShipColor = 0x800000;
    c.DoRubyLane = true;
    return c;
}

// Minute `minute` of a fixed day, so tests set the order of their records.
inline QDateTime minuteOfDay(int minute)
{
    return QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC).addSecs(60 * minute);
}

inline QStringList headingsOf(const std::vector<AdSummary>& ads)
{
    QStringList headings;
    for (const AdSummary& ad : ads)
        headings << ad.heading;
    return headings;
}

// The headings of a page read from the history; a page that could not be read shows as its
// reason, so a comparison with the headings expected fails saying why.
inline QStringList headingsOf(const Result<std::vector<AdSummary>>& page)
{
    return page ? headingsOf(page.value())
                : QStringList{QStringLiteral("(not read: %1)").arg(page.reason())};
}
