#pragma once

#include "core/compose/AdContent.h"
#include "core/listing/AdEntry.h"
#include "core/listing/ListingFix.h"
#include "core/listing/ListingProfile.h"
#include "core/listing/PictureStatus.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// One thing about the ad a marketplace or a buyer's browser will likely get wrong, and the entry
// the seller fixes it in.
struct ListingFinding
{
    // A fault makes the site refuse or spoil the listing; a note is worth knowing.
    enum class Severity { Fault, Note };

    AdEntry entry = AdEntry::WholeAd;
    QString message;
    Severity severity = Severity::Fault;
    // The words around the problem in the entry, as the seller typed them; empty when the finding
    // is about the entry as a whole.
    QString context = {};
    std::optional<ListingFix> fix = {};

    bool operator==(const ListingFinding&) const = default;
};

// Checks an ad before it is listed, by the rules of PROFILE (see ListingRule): picture addresses
// that are no web address or not https, pictures that could not be loaded or are too wide (as far
// as PICTURES knows), tags the seller opened in the heading, description or shipping text and did
// not close (or closed without opening), an ad longer than the site takes, active content, links
// that are not https, elements too wide, the mobile summary, and a '<' that starts no tag. AD is
// ComposeAd(CONTENT). Faults come first, then notes, each in the order of the entries; an ad with
// nothing to say gives none. The ad is never changed.
std::vector<ListingFinding> checkListing(const ListingProfile& profile, const AdContent& content,
                                         std::string_view ad, const PictureStatuses& pictures);

// The same under the default profile.
std::vector<ListingFinding> checkListing(const AdContent& content, std::string_view ad,
                                         const PictureStatuses& pictures);
