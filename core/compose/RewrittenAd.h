#pragma once

#include <string>
#include <string_view>
#include <vector>

// An ad as a site or an editor may have rewritten it, brought back into the composer's spelling
// so the reader can find its frame: tag and attribute names in lower case, attribute values
// without quotes (where they hold no blank or ">"), colour values as six upper-case digits
// without "#", "<br/>" as "<br>", character references as their characters, line breaks that
// stand before a tag removed and the others made a blank.
struct RewrittenAd
{
    std::string text;
    // changed[i]: text[i] differs from what stood there, or something was removed before it.
    std::vector<bool> changed;
};

// DROP_BLANKS_BETWEEN_TAGS: blanks alone between two tags go as well. The composer never writes
// them in its frame, but the seller's own lines may join to "</b> <i>", so this is the second try.
RewrittenAd undoRewriting(std::string_view html, bool dropBlanksBetweenTags);
