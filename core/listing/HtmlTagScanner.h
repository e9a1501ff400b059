#pragma once

#include "core/common/AsciiCase.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One attribute of a tag as written: the value without its quotes and not yet decoded.
struct HtmlAttribute
{
    std::string_view name;
    std::string_view value;
    // Where the value starts in the scanned text (after an opening quote).
    std::size_t valueOffset = 0;
    // The attribute from its name to just past its value (and closing quote).
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct HtmlTag
{
    std::string_view name;
    bool closing = false;
    // The tag from its '<' to just past its '>'.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<HtmlAttribute> attributes;

    // The first attribute of that name (any case), or none.
    const HtmlAttribute* attribute(std::string_view wanted) const;
};

// Walks the tags of a piece of HTML the way a browser reads them: a '<' starts a tag only when a
// letter (or '/' and a letter) follows; attribute values may be quoted or bare; comments,
// declarations and the contents of script and style are passed over. A tag whose '>' never comes
// ends the walk, as a browser would take the rest of the text into it.
class HtmlTagScanner
{
public:
    explicit HtmlTagScanner(std::string_view html) : m_html(html) {}

    // The next tag, or false at the end. The tag's views point into the scanned text.
    bool next(HtmlTag& tag);

    // Where each '<' passed over so far as text stands ("5 < 6"): browsers show it, but some
    // sites refuse it as invalid HTML. Those inside comments, attribute values and script or
    // style are not among them.
    const std::vector<std::size_t>& strayLessThans() const { return m_strayLessThans; }

private:
    bool skipMarkup(std::size_t lessThan);
    bool readTag(std::size_t lessThan, HtmlTag& tag);
    std::size_t readAttribute(std::size_t at, HtmlTag& tag) const;
    void skipRawText(std::string_view name);

    std::string_view m_html;
    std::size_t m_position = 0;
    std::vector<std::size_t> m_strayLessThans;
};

// An attribute value as a browser reads it: the character references &amp; &lt; &gt; &quot;
// &apos; and numeric ones below 128 decoded, anything else left as written.
std::string decodeAttributeValue(std::string_view value);
