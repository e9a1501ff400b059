#pragma once

#include <QString>

// The columns of a row of the table `ads` besides its id, in the one order that creating the
// table, recording an ad, loading it and salvaging it all use; a query naming adRowColumns()
// finds each at its AdColumn.
enum class AdColumn {
    Recency,
    EntryKey,
    Heading,
    HeadColor,
    Picture,
    Description,
    DescColor,
    CenterDescription,
    Picture2,
    Shipping,
    ShipColor,
    Counter,
    Html,
    FinishedAt,
};
inline constexpr int adColumnCount = static_cast<int>(AdColumn::FinishedAt) + 1;

// "recency, entry_key, heading, …": the names, for a statement that reads or writes a whole row.
QString adRowColumns();

// The columns' definitions after the id's, for CREATE TABLE.
QString adRowDefinitions();

// "?, ?, …": one placeholder for each of COUNT values.
QString placeholders(int count);
