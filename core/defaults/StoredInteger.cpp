/*
 * Converts between stored text and 32-bit integers or flags. parseStoredInteger() strips the
 * prefix and picks the hex or the decimal parser, and the read functions put the fallback in place
 * of an invalid text.
 */
#include "core/defaults/StoredInteger.h"

#include <limits>

namespace {

constexpr std::uint64_t maxPattern = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t maxPositive = std::numeric_limits<std::int32_t>::max();

int hexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// "$" already removed: one or more hex digits, the value within 32 bits (leading zeros are fine).
std::optional<std::int32_t> parseHexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char ch : digits) {
        const int digit = hexDigitValue(ch);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value stays far below 64 bits however long the text is.
        if (value > maxPattern)
            return std::nullopt;
    }
    // The pattern is taken as two's complement: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// One sign at most, with a digit right after it: "+5" gives 5, "-" and "- 5" give nothing.
std::optional<std::int32_t> parseSignedDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude may reach 2^31 for a negative number only.
    const std::uint64_t limit = negative ? maxPositive + 1 : maxPositive;
    std::uint64_t magnitude = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(ch - '0');
        // "-2147483648" just meets its limit, while "2147483648" is one past the positive limit
        // and is refused.
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    // Negated in 64 bits, because 2^31 itself does not fit in 32 signed bits.
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

} // namespace

std::optional<std::int32_t> parseStoredInteger(std::string_view text)
{
    std::string_view rest = text;
    bool hex = false;
    // "0x" alone or " 0x10" misses this branch and then fails as a decimal at the "x".
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        rest.remove_prefix(2);
    } else {
        const std::size_t firstNonBlank = rest.find_first_not_of(' ');
        // A text of blanks only becomes empty, which the decimal parser refuses.
        rest.remove_prefix(firstNonBlank == std::string_view::npos ? rest.size() : firstNonBlank);
        if (!rest.empty() && rest.front() == '$') {
            hex = true;
            rest.remove_prefix(1);
        }
    }
    return hex ? parseHexPattern(rest) : parseSignedDecimal(rest);
}

std::int32_t readStoredInteger(std::string_view text, std::int32_t fallback)
{
    return parseStoredInteger(text).value_or(fallback);
}

bool readStoredBoolean(std::string_view text, bool fallback)
{
    // The fallback travels as 1 or 0, so an invalid text comes back as exactly that flag.
    return readStoredInteger(text, fallback ? 1 : 0) != 0;
}

std::string storedIntegerText(std::int32_t value)
{
    return std::to_string(value);
}

std::string storedBooleanText(bool value)
{
    return value ? "1" : "0";
}
