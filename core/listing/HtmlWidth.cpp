/*
 * Reads pixel widths out of HTML attribute values and inline CSS. cssWidth() splits a style into
 * declarations and hands the value of each width property to pixels(), which parses the number by
 * hand and then judges the unit. Both return none where no pixel width can be told, so a width of
 * 0 stays a real answer.
 */
#include "core/listing/HtmlWidth.h"

#include "core/listing/HtmlTagScanner.h"

#include <algorithm>
#include <string>

namespace HtmlWidth {

// The pixels a width gives, or none when it gives them in other units (100%, 20em). A width
// attribute reads its leading digits as a browser does; CSS wants "px" after the number.
std::optional<double> pixels(std::string_view value, bool css)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!value.empty() && blank(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && blank(value.back()))
        value.remove_suffix(1);
    std::size_t at = 0;
    double number = 0;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9') {
        // The cap keeps a long run of digits finite, at 1e9 at most.
        number = std::min(number * 10 + (value[at] - '0'), 1e9);
        ++at;
    }
    // Values such as "auto", "-5" or ".5px" have no leading digit and give none.
    if (at == 0)
        return std::nullopt;
    if (at < value.size() && value[at] == '.') {
        // For "12.5px" the whole part 12 gains 5 * 0.1.
        double scale = 0.1;
        for (++at; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
            number += (value[at] - '0') * scale;
            scale /= 10;
        }
    }
    const std::string_view unit = value.substr(at);
    if (css) {
        const std::string_view important = "!important";
        std::string_view rest = unit;
        if (!startsWithIgnoringCase(rest, "px"))
            return std::nullopt;
        // After the unit only blanks and "!important" may follow: "600px !important" gives 600.
        rest.remove_prefix(2);
        while (!rest.empty() && blank(rest.front()))
            rest.remove_prefix(1);
        if (!rest.empty() && !equalsIgnoringCase(rest, important))
            return std::nullopt;
        return number;
    }
    if (!unit.empty() && unit.front() == '%')
        return std::nullopt;
    return number;
}

// The pixels of the CSS property "width" in a style attribute, if it gives any.
std::optional<double> cssWidth(std::string_view style)
{
    std::optional<double> width;
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        std::string_view declaration = style.substr(0, semicolon);
        // Advances before the continue below, so that a declaration without a colon cannot hold up
        // the loop.
        style =
            semicolon == std::string_view::npos ? std::string_view() : style.substr(semicolon + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string_view property = declaration.substr(0, colon);
        while (!property.empty() && static_cast<unsigned char>(property.front()) <= 0x20)
            property.remove_prefix(1);
        while (!property.empty() && static_cast<unsigned char>(property.back()) <= 0x20)
            property.remove_suffix(1);
        // A later width replaces an earlier one even with none: "width:600px;width:100%" gives
        // none. "max-width" does not match.
        if (equalsIgnoringCase(property, "width"))
            width = pixels(declaration.substr(colon + 1), true);
    }
    return width;
}

} // namespace HtmlWidth
