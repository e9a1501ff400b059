#pragma once

#include "core/compose/AdContent.h"

#include <string>

// The six hex digits RRGGBB of an HTML colour attribute, from a 0x00BBGGRR colour value.
std::string ColorToHtml(ColorValue color);

// True when something other than characters with codes up to 0x20 is left in the text.
bool isPresent(std::string_view text);

// The whole ad as one line of HTML. Entries go into it unescaped, exactly as typed.
std::string ComposeAd(const AdContent& content);
