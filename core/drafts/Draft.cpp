/*
 * Decides whether a draft differs from an untouched window and derives a short one-line title for
 * it.
 */
#include "core/drafts/Draft.h"

#include <QRegularExpression>

bool holdsSomething(const Draft& draft, const DraftDefaults& stored)
{
    return !draft.heading.isEmpty() || !draft.picture.isEmpty() || !draft.picture2.isEmpty() ||
           !draft.description.isEmpty() || draft.defaults != stored;
}

QString draftTitle(const Draft& draft)
{
    constexpr int wordsShown = 8;
    constexpr int longestTitle = 80;
    const QString heading = draft.heading.simplified();
    if (!heading.isEmpty())
        return heading.left(longestTitle);
    // Only the first 320 characters are split, as eight words are enough for a title.
    const QStringList words =
        draft.description.left(4 * longestTitle).simplified().split(QLatin1Char(' '));
    QString start = words.mid(0, wordsShown).join(QLatin1Char(' ')).left(longestTitle);
    // The length test catches a cut inside few words: one word of 100 characters gives 80 and the
    // ellipsis. A blank description gives an empty title.
    if (words.size() > wordsShown || start.size() < draft.description.simplified().size())
        start += QStringLiteral("…");
    return start;
}
