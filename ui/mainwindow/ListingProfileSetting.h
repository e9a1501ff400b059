#pragma once

#include "core/common/Result.h"

#include <QString>

// The listing profile the preview checks by, kept in Plakaro.conf as "Preview/ListingProfile"
// (ListingProfile::id: "ebay" or "other-html"). It is kept as soon as the seller picks another:
// a choice of how to look at the ad, not one of the defaults that closing asks about.

// The kept profile's id; empty when none is kept or the value is not text.
QString storedListingProfile();

// Keeps ID; else why not.
Result<> storeListingProfile(const QString& id);
