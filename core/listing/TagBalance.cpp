/*
 * Finds tags left open or closed without an opening, by keeping a separate count for each tag name
 * in one pass over the text. Nesting between different names is not looked at. The counts are then
 * turned into findings and sorted by where they start.
 */
#include "core/listing/TagBalance.h"

#include "core/listing/HtmlTagScanner.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// Elements whose end tag may not be left out.
constexpr std::string_view pairedTags[] = {
    "a",       "abbr",    "acronym", "address",    "article", "aside",   "b",      "bdi",
    "bdo",     "big",     "blink",   "blockquote", "button",  "caption", "center", "cite",
    "code",    "del",     "details", "dfn",        "div",     "dl",      "em",     "fieldset",
    "figure",  "font",    "footer",  "form",       "h1",      "h2",      "h3",     "h4",
    "h5",      "h6",      "header",  "i",          "ins",     "kbd",     "label",  "main",
    "mark",    "marquee", "nav",     "nobr",       "ol",      "pre",     "q",      "s",
    "samp",    "section", "select",  "small",      "span",    "strike",  "strong", "sub",
    "summary", "sup",     "table",   "textarea",   "tt",      "u",       "ul",     "var"};

// Compares exactly against a lower-case list, so the caller must lower the name first.
bool mustBeClosed(const std::string& name)
{
    return std::find(std::begin(pairedTags), std::end(pairedTags), name) != std::end(pairedTags);
}

struct TagCount
{
    // Positions of the opening tags not closed yet.
    std::vector<std::size_t> open;
    int strayCloses = 0;
    // Means something only when strayCloses is above 0.
    std::size_t firstStrayClose = 0;
};

} // namespace

std::vector<TagImbalance> unbalancedTags(std::string_view text)
{
    std::map<std::string, TagCount> counts;
    HtmlTagScanner scanner(text);
    HtmlTag tag;
    while (scanner.next(tag)) {
        std::string name = asciiLowerCase(tag.name);
        if (!mustBeClosed(name))
            continue;
        TagCount& count = counts[std::move(name)];
        if (!tag.closing) {
            count.open.push_back(tag.begin);
        } else if (!count.open.empty()) {
            // A closing tag cancels the latest opening one, so the earliest stay in the list. With
            // b opened at 0 and at 4 and closed once, 4 is removed and 0 is reported.
            count.open.pop_back();
        } else if (count.strayCloses++ == 0) {
            count.firstStrayClose = tag.begin;
        }
    }

    std::vector<TagImbalance> imbalances;
    // One name can give both kinds: a closing b followed by an opening b is one stray close and
    // one tag left open.
    for (const auto& [name, count] : counts) {
        if (!count.open.empty())
            imbalances.push_back({name, TagImbalance::Kind::NotClosed,
                                  static_cast<int>(count.open.size()), count.open.front()});
        if (count.strayCloses > 0)
            imbalances.push_back(
                {name, TagImbalance::Kind::NotOpened, count.strayCloses, count.firstStrayClose});
    }
    // The map hands out its entries by name, so they must be sorted to follow the text.
    std::stable_sort(
        imbalances.begin(), imbalances.end(),
        [](const TagImbalance& a, const TagImbalance& b) { return a.position < b.position; });
    return imbalances;
}
