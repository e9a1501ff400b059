#pragma once

#include <QString>

// The columns of a row of the table `ads` besides its id, in the one order that creating the
// table, recording an ad, loading it and salvaging it all use; a query naming adRowColumns()
// finds each at its AdColumn. They are the columns of the file's layout version 1
// (HistorySchema.cpp): a column added later comes with a new version whose step adds it, and
// version 1 then keeps making the table without it.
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
