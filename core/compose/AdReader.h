#pragma once

#include "core/compose/AdContent.h"

#include <optional>
#include <string_view>

// The entries of an ad, read back from its HTML: the reverse of ComposeAd.
struct AdReading
{
    // The entries. A colour or the centring that the ad does not show (the colour of an absent
    // text, the centring when neither text block is there) is 0 or false here and flagged below.
    AdContent content;
    bool headColorShown = false;
    bool descColorShown = false;
    bool shipColorShown = false;
    bool centringShown = false;

    // The footer or the counter is another version's (another version number, other addresses):
    // finished again, the ad carries this version's.
    bool otherVersion = false;

    // A site or an editor rewrote the ad (tags in another case, quoted attributes, line breaks
    // or blanks between tags, "<br/>", character references): this is the nearest reading, and
    // Finish gives the ad in the composer's own form, not the rewritten bytes.
    bool rewritten = false;
    // Of a rewritten ad: the entries whose own text the rewriting touched, so their formatting
    // may not be what the seller typed.
    struct
    {
        bool heading = false;
        bool picture = false;
        bool description = false;
        bool picture2 = false;
        bool shipping = false;
    } changed;
};

// Reads an ad that ComposeAd wrote, of this version or another, or that a site rewrote. The
// answer is proved by composing it again: for an ad as the composer wrote it (blanks and line
// breaks around it aside) ComposeAd(reading.content) gives the same bytes, with this version's
// footer and counter. None: the text is not an ad in this format.
//
// Where the seller's texts hold the composer's own tags, several readings compose to the same
// bytes; the reader prefers the one in which the seller's texts are shortest at the front. It
// takes the entries in the composer's order (heading, first picture, description, second
// picture, shipping text, counter), each one present wherever the rest can then still be read,
// and each ending at the first of its closing tags that allows it. So a heading that holds
// "</b></i></font><p>" is cut there and the rest goes to the next entry; a lone picture is the
// first picture, a lone centred text block the description, and a counter at the end is the
// counter, not the end of the seller's last text.
std::optional<AdReading> ReadAd(std::string_view text);
