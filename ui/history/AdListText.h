#pragma once

#include "core/history/AdRecord.h"

#include <QString>

// The first `count` words of a text, white space between them made single spaces, and "..."
// (one character) when words were left out.
QString firstWords(const QString& text, int count);

// How the Recent Ads list shows an ad: its heading on the first line, the date it was last
// finished and the first words of its description on the second.
QString adListText(const AdSummary& ad);
