#include "modules/history/FtsQuery.h"

#include <QStringList>

#include <algorithm>

namespace {

bool hasWordCharacter(const QString& chunk)
{
    return std::any_of(chunk.cbegin(), chunk.cend(),
                       [](QChar c) { return c.isLetterOrNumber() || c.isMark(); });
}

QString quotedPrefix(QString chunk)
{
    // Inside FTS5 quotes a quote mark is written twice; nothing else is special there.
    chunk.replace(u'"', QStringLiteral("\"\""));
    return u'"' + chunk + QStringLiteral("\"*");
}

} // namespace

QString ftsQueryFor(const QString& text)
{
    QStringList terms;
    // simplified() turns every kind of white space into one plain space.
    for (const QString& chunk : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (hasWordCharacter(chunk))
            terms << quotedPrefix(chunk);
    }
    return terms.join(u' ');
}
