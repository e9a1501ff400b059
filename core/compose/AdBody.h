#pragma once

#include "core/compose/AdContent.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The parts between the ad's opening tags and its counter or footer, in the composer's order.
enum class BodyPart { Heading, Picture, Description, Picture2, Shipping };
inline constexpr std::size_t BodyPartCount = 5;

// Where one part's entry stands in the body; an absent part has no span.
struct BodySpan
{
    bool present = false;
    std::size_t begin = 0;
    std::size_t end = 0;
    // The colour of the heading or a text block, as its tag gives it.
    ColorValue color = 0;

    std::size_t length() const { return present ? end - begin : 0; }
};

using BodySpans = std::array<BodySpan, BodyPartCount>;

// Splits BODY into the parts the composer writes, with the text blocks centred or not. The
// seller's texts may hold the composer's own tags, so several splits can be possible: the one
// chosen takes the parts in the composer's order, each present wherever the rest can then still
// be read, and each ending at the first of its closing tags that allows it: the seller's texts
// are as short as they can be at the front. Time and memory stay linear in the body's size.
std::optional<BodySpans> readBody(std::string_view body, bool centred);
