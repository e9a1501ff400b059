/*
 * Passes findings on to the caller's list until the bound is reached, then only counts, and turns
 * the count into one closing finding.
 */
#include "core/listing/FindingBound.h"

#include <QCoreApplication>

#include <climits>
#include <utility>

FindingBound::FindingBound(std::vector<ListingFinding>& findings, AdEntry entry,
                           ListingFinding::Severity severity)
    : m_findings(findings), m_entry(entry), m_severity(severity)
{
}

void FindingBound::add(ListingFinding finding)
{
    if (!hasRoom()) {
        skip();
        return;
    }
    m_findings.push_back(std::move(finding));
    ++m_kept;
}

void FindingBound::finish()
{
    if (m_skipped == 0)
        return;
    // translate() takes the count as an int, so a larger one is capped.
    const int more = m_skipped > INT_MAX ? INT_MAX : static_cast<int>(m_skipped);
    m_findings.push_back(
        {m_entry,
         QCoreApplication::translate("ListingCheck", "… and %Ln more like these.", nullptr, more),
         m_severity});
    // With the count back at zero, a second finish() adds nothing.
    m_skipped = 0;
}
