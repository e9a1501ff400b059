#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A tag the seller's text leaves open, or closes without having opened it. Either way the tags
// the composer writes around the text are thrown off, and the rest of the ad changes its look.
struct TagImbalance
{
    enum class Kind { NotClosed, NotOpened };

    std::string tag; // lower case
    Kind kind = Kind::NotClosed;
    int count = 0;
    // Where the first offending tag starts in the text.
    std::size_t position = 0;
};

// The imbalances of a text, in the order they start. Only tags that must be closed are counted
// (b, i, u, font, center, a, table, div, span, ...); tags with nothing to close (br, img, hr) and
// tags a browser closes by itself (p, li, td, tr, ...) are left alone, as are comments and tags
// this check does not know. Names compare in any case; opening and closing are counted per name,
// so tags closed in another order than opened still balance.
std::vector<TagImbalance> unbalancedTags(std::string_view text);
