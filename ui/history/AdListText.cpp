/*
 * Builds the two-line text that stands for an ad in a list.
 */
#include "ui/history/AdListText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

constexpr int wordsShown = 12;

} // namespace

QString firstWords(const QString& text, int count)
{
    // simplified() has turned line breaks and tabs into single spaces, so splitting at the space
    // finds the words.
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.size() <= count)
        return words.join(u' ');
    // With a count of 3, "one two three four" becomes "one two three…".
    return words.first(count).join(u' ') + QChar(0x2026);
}

QString adListText(const AdSummary& ad)
{
    // A line break left in the heading would push the date off the second line.
    const QString heading = ad.heading.simplified();
    const QString date =
        QLocale::system().toString(ad.finishedAt.toLocalTime(), QLocale::ShortFormat);
    const QString start = firstWords(ad.descriptionStart, wordsShown);
    return (heading.isEmpty() ? QCoreApplication::translate("AdListText", "(no heading)")
                              : heading) +
           u'\n' + date + (start.isEmpty() ? QString() : QStringLiteral("  \u00B7  ") + start);
}
