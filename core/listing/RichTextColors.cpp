/*
 * Copies HTML and puts a '#' before bare six-digit colour values. A first pass over the tags only
 * collects offsets into the original, and a second builds the result from them, so an insertion
 * cannot shift an offset still to be used.
 */
#include "core/listing/RichTextColors.h"

#include "core/listing/HtmlTagScanner.h"

#include <algorithm>
#include <vector>

namespace {

// A value that already has its '#' is seven characters long and fails the size test, so it does
// not get a second one.
bool isBareHexColor(std::string_view value)
{
    return value.size() == 6 && std::all_of(value.begin(), value.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') ||
                      (ch >= 'A' && ch <= 'F');
           });
}

} // namespace

std::string withColorHashes(std::string_view html)
{
    std::vector<std::size_t> insertions;
    HtmlTagScanner scanner(html);
    HtmlTag tag;
    while (scanner.next(tag)) {
        for (const HtmlAttribute& attribute : tag.attributes) {
            if ((equalsIgnoringCase(attribute.name, "color") ||
                 equalsIgnoringCase(attribute.name, "bgcolor")) &&
                isBareHexColor(attribute.value))
                insertions.push_back(attribute.valueOffset);
        }
    }
    std::string result;
    result.reserve(html.size() + insertions.size());
    std::size_t copied = 0;
    // Needs the offsets in ascending order, as each step copies from the previous one up to this
    // one.
    for (const std::size_t at : insertions) {
        result.append(html.substr(copied, at - copied));
        result += '#';
        copied = at;
    }
    result.append(html.substr(copied));
    return result;
}
