#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

// What the listing check can look for. A profile names the ones its site cares about.
enum class ListingRule {
    // Picture addresses no buyer can see: files on the seller's computer, addresses cut short by a
    // blank, pictures that cannot be loaded.
    PictureAddress,
    // Pictures given by http:// rather than https://.
    PlainPicture,
    // Pictures wider than the profile's width.
    PictureWidth,
    // Tags the seller's texts open and do not close, or close without opening.
    TagBalance,
    // An ad longer than the profile's length.
    AdLength,
    // Scripts, plug-ins, frames, forms, event attributes and script addresses.
    ActiveContent,
    // Links given by http:// rather than https://.
    PlainLink,
    // width attributes and CSS widths over the profile's width.
    ElementWidth,
    // The summary phones show: missing, too long, or holding more than lists and line breaks.
    MobileSummary,
    // A '<' that starts no tag.
    StrayLessThan,
};

// A set of rules, one bit each.
using ListingRules = unsigned;

constexpr ListingRules rulesOf(std::initializer_list<ListingRule> rules)
{
    ListingRules set = 0;
    for (const ListingRule rule : rules)
        set |= 1U << static_cast<unsigned>(rule);
    return set;
}

// The rules of one kind of site the seller lists on. A new site is one more row of the table in
// ListingProfile.cpp.
struct ListingProfile
{
    // As stored in the settings; never translated.
    std::string_view id;
    // As the preview offers it.
    const char* name;
    ListingRules rules;
    std::size_t maxCharacters;
    int maxWidth;
    std::size_t maxSummaryCharacters;

    bool has(ListingRule rule) const;
    // The name in the reader's language.
    QString displayName() const;
};

// Every profile, the default first.
std::span<const ListingProfile> listingProfiles();

// The profile stored as ID; the default for an unknown or empty one.
const ListingProfile& listingProfile(std::string_view id);

inline constexpr std::string_view ebayProfileId = "ebay";
inline constexpr std::string_view otherSiteProfileId = "other-html";
