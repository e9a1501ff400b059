#pragma once

#include "core/listing/ListingCheck.h"

#include <string_view>
#include <vector>

// What PROFILE says of the markup in one of the seller's texts (the heading, the description or
// the shipping text), ENTRY: active content, with a fix that takes it out; links that are not
// https; width attributes and CSS widths over the profile's width; and a '<' that starts no tag.
void checkMarkup(const ListingProfile& profile, AdEntry entry, std::string_view text,
                 std::vector<ListingFinding>& findings);
