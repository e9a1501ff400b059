#pragma once

#include <QString>
#include <QStringView>

// A misspelled word in the sentence around it, for the spelling dialog.
struct SentenceContext
{
    QString text;
    qsizetype wordStart = 0;
    qsizetype wordLength = 0;
};

// The sentence that holds `word`, given the text before and after it: it reaches back to the
// previous sentence end (".", "!" or "?" before a blank) or line break and on to the next, at
// most `reach` characters each way (an ellipsis marks a cut).
SentenceContext sentenceAround(QStringView before, QStringView word, QStringView after,
                               qsizetype reach = 120);
