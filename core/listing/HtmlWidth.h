#pragma once

#include <optional>
#include <string_view>

// The width a tag asks for, in pixels, as the listing check reads it from a width attribute or
// from the CSS of a style attribute.
namespace HtmlWidth {

// The pixels a width gives, or none when it gives them in other units (100%, 20em). A width
// attribute reads its leading digits as a browser does; CSS wants "px" after the number.
std::optional<double> pixels(std::string_view value, bool css);

// The pixels of the CSS property "width" in a style attribute, if it gives any.
std::optional<double> cssWidth(std::string_view style);

} // namespace HtmlWidth
