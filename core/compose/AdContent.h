#pragma once

#include <cstdint>
#include <string>

// A colour in the 0x00BBGGRR layout (red in the lowest byte). Stored defaults may hold any
// 32-bit value, so it stays signed and is never masked.
using ColorValue = std::int32_t;

// The entries an ad is made of. Texts are 8-bit, in the locale's encoding; multi-line texts may
// use CR LF, lone LF or lone CR between their lines.
struct AdContent
{
    std::string Heading;
    ColorValue HeadColor = 0;
    std::string Picture;
    std::string Description;
    ColorValue DescColor = 0;
    bool CenterDescription = false;
    std::string Picture2;
    std::string Shipping;
    ColorValue ShipColor = 0;
    bool DoRubyLane = false;
};
