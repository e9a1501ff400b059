/*
 * Builds the SQL fragments for a row of `ads` from one array, so the statements that create, fill
 * and read the table agree on the names and order of its columns.
 */
#include "modules/history/AdRow.h"

#include <QStringList>

#include <iterator>

namespace {

struct ColumnDefinition
{
    const char* name;
    const char* type;
};

// In AdColumn's order.
constexpr ColumnDefinition columns[] = {
    {"recency", "INTEGER NOT NULL UNIQUE"},
    {"entry_key", "BLOB NOT NULL UNIQUE"},
    {"heading", "TEXT NOT NULL"},
    {"head_color", "INTEGER NOT NULL"},
    {"picture", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"desc_color", "INTEGER NOT NULL"},
    {"center_description", "INTEGER NOT NULL"},
    {"picture2", "TEXT NOT NULL"},
    {"shipping", "TEXT NOT NULL"},
    {"ship_color", "INTEGER NOT NULL"},
    {"counter", "INTEGER NOT NULL"},
    {"html", "BLOB NOT NULL"},
    {"finished_at", "INTEGER NOT NULL"},
};
// Catches a column missing on one side only; two swapped entries still compile, and values would
// then land under the wrong AdColumn.
static_assert(std::size(columns) == adColumnCount);

} // namespace

QString adRowColumns()
{
    QStringList names;
    for (const ColumnDefinition& column : columns)
        names << QString::fromLatin1(column.name);
    return names.join(QStringLiteral(", "));
}

QString adRowDefinitions()
{
    QStringList definitions;
    for (const ColumnDefinition& column : columns)
        definitions << QStringLiteral("%1 %2").arg(QLatin1String(column.name),
                                                   QLatin1String(column.type));
    return definitions.join(QStringLiteral(",\n        "));
}

QString placeholders(int count)
{
    // For 3: "?, " twice, then "?". Without the test, 0 would still give one "?".
    return count <= 0 ? QString() : QStringLiteral("?, ").repeated(count - 1) + u'?';
}
