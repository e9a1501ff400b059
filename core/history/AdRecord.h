#pragma once

#include "core/compose/AdContent.h"

#include <QDateTime>
#include <QString>

#include <string>

// One finished ad as the history keeps it: the ten entries it was made of, the HTML exactly as it
// went to the clipboard, and when it was last finished.
struct AdRecord
{
    qint64 id = 0;
    AdContent content;
    std::string html;
    QDateTime finishedAt; // UTC
};

// What a list of ads shows of a record, without its long texts.
struct AdSummary
{
    qint64 id = 0;
    QString heading;
    QDateTime finishedAt; // UTC
    // The description's first few hundred characters, for a glimpse of its first words.
    QString descriptionStart;
};
