#pragma once

#include "core/listing/ListingCheck.h"

#include <cstddef>
#include <vector>

// The findings of one rule in one entry, kept only up to a bound: a text with a million '<'
// would otherwise make a million findings, each with its words and its fix, and take gigabytes
// and seconds to list. Past the bound a finding is only counted, and finish() adds one finding
// that says how many more there are.
class FindingBound
{
public:
    static constexpr std::size_t mostKept = 1000;

    FindingBound(std::vector<ListingFinding>& findings, AdEntry entry,
                 ListingFinding::Severity severity);

    // Whether the next finding is kept; ask before making it, which costs more than counting.
    bool hasRoom() const { return m_kept < mostKept; }

    // Keeps FINDING while there is room, else counts it.
    void add(ListingFinding finding);
    // Counts a finding that was not made.
    void skip() { ++m_skipped; }

    // Adds "… and N more like these." when any were counted. Call once, after the last.
    void finish();

private:
    std::vector<ListingFinding>& m_findings;
    AdEntry m_entry;
    ListingFinding::Severity m_severity;
    std::size_t m_kept = 0;
    std::size_t m_skipped = 0;
};
