#pragma once

#include "core/listing/ListingCheck.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The summary phones show of a listing, in the description:
//     <div vocab="https://schema.org/" typeof="Product"><span
//     property="description">...</span></div>
// with at most MAX_CHARACTERS characters of text and nothing but lists and line breaks inside.
// Its absence is a note, with a fix that adds one made from the description's first sentences.
void checkMobileSummary(const ListingProfile& profile, std::string_view description,
                        std::vector<ListingFinding>& findings);

// The description's first sentences as plain text, as many whole ones as MAX_CHARACTERS
// characters hold (a first sentence longer than that is cut after a word), markup left out.
std::string firstSentences(std::string_view description, std::size_t maxCharacters);

// The summary's markup around TEXT, as the fix puts it at the start of the description.
std::string mobileSummaryMarkup(std::string_view text);
