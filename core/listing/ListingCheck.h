#pragma once

#include "core/compose/AdContent.h"
#include "core/listing/AdEntry.h"
#include "core/listing/PictureStatus.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

// One thing about the ad a marketplace or a buyer's browser will likely get wrong, and the entry
// the seller fixes it in.
struct ListingFinding
{
    AdEntry entry = AdEntry::WholeAd;
    QString message;

    bool operator==(const ListingFinding&) const = default;
};

// The largest marketplace's limit on an item description, in characters.
inline constexpr std::size_t maxAdCharacters = 500000;
// Wider pictures are shrunk or refused by marketplaces.
inline constexpr int maxPictureWidth = 700;

// Checks an ad before it is listed: picture addresses that are no web address or not https,
// pictures that could not be loaded or are too wide (as far as PICTURES knows), tags the seller
// opened in the heading, description or shipping text and did not close (or closed without
// opening), and an ad longer than a marketplace takes. AD is ComposeAd(CONTENT). Findings come in
// the order of the entries; an ad with nothing to say gives none. The ad is never changed.
std::vector<ListingFinding> checkListing(const AdContent& content, std::string_view ad,
                                         const PictureStatuses& pictures);
