#include "core/listing/ListingProfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

using enum ListingRule;

// eBay refuses active content and links that are not https, shrinks pictures wider than 700
// pixels, counts the markup toward 500,000 characters, and shows phones a summary of at most 800.
// Other sites that take HTML differ too much to say more than what breaks everywhere.
const std::array<ListingProfile, 2> profiles{{
    {ebayProfileId, QT_TRANSLATE_NOOP("ListingProfile", "eBay"),
     rulesOf({PictureAddress, PlainPicture, PictureWidth, TagBalance, AdLength, ActiveContent,
              PlainLink, ElementWidth, MobileSummary, StrayLessThan}),
     500000, 700, 800},
    {otherSiteProfileId, QT_TRANSLATE_NOOP("ListingProfile", "Other HTML site"),
     rulesOf({PictureAddress, TagBalance, AdLength, ActiveContent}), 500000, 700, 800},
}};

} // namespace

bool ListingProfile::has(ListingRule rule) const
{
    return (rules & rulesOf({rule})) != 0;
}

QString ListingProfile::displayName() const
{
    return QCoreApplication::translate("ListingProfile", name);
}

std::span<const ListingProfile> listingProfiles()
{
    return profiles;
}

const ListingProfile& listingProfile(std::string_view id)
{
    const auto found =
        std::find_if(profiles.begin(), profiles.end(),
                     [id](const ListingProfile& profile) { return profile.id == id; });
    return found != profiles.end() ? *found : profiles.front();
}
