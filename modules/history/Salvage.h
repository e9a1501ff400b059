#pragma once

#include <QString>

class QSqlDatabase;

// What could be copied out of a damaged history.
struct SalvageCount
{
    int saved = 0;
    // Ads known to have been there that could not be read.
    int lost = 0;
};

// Copies the ads that can still be read from the damaged history file DAMAGED into the new
// history INTO (already of the current layout), one row at a time, skipping the rows whose pages
// are damaged. Never throws; DAMAGED is only read.
SalvageCount salvageAds(const QString& damaged, const QSqlDatabase& into);
