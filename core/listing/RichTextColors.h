#pragma once

#include <string>
#include <string_view>

// Browsers take a colour attribute of six bare hex digits ("color=FF0000"), and that is how ads
// write their colours; Qt's rich-text engine takes only "#FF0000" and drops the colour otherwise.
// Returns the HTML with '#' put before such values of color and bgcolor attributes, for the
// engine's eyes only: the ad itself is never changed.
std::string withColorHashes(std::string_view html);
