/*
 * Decodes one HTML character reference at the front of a text into its length and UTF-8 bytes. The
 * entry point cuts out what stands between "&" and ";" and sends it to the numeric parser or the
 * name lookup; either gives a code point or nothing, and a code point is then encoded. Nothing is
 * kept between calls.
 */
#include "core/compose/CharacterReference.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

// The named references for U+00A0 to U+00FF, in order.
constexpr std::array<std::string_view, 96> latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedCharacter
{
    std::string_view name;
    char32_t code;
};

constexpr std::array<NamedCharacter, 17> otherNames = {{
    {"amp", U'&'},
    {"lt", U'<'},
    {"gt", U'>'},
    {"quot", U'"'},
    {"apos", U'\''},
    {"euro", U'\u20AC'},
    {"ndash", U'\u2013'},
    {"mdash", U'\u2014'},
    {"lsquo", U'\u2018'},
    {"rsquo", U'\u2019'},
    {"sbquo", U'\u201A'},
    {"ldquo", U'\u201C'},
    {"rdquo", U'\u201D'},
    {"bdquo", U'\u201E'},
    {"hellip", U'\u2026'},
    {"bull", U'\u2022'},
    {"trade", U'\u2122'},
}};

// The comparison is exact, case included, because "Eacute" and "eacute" are different letters. In
// the Latin-1 table the position is the code: "eacute" stands at index 73, and 0xA0 + 73 is 0xE9.
// Inserting or reordering a name there would shift the characters after it.
std::optional<char32_t> namedCode(std::string_view name)
{
    for (std::size_t i = 0; i < latin1Names.size(); ++i) {
        if (latin1Names[i] == name)
            return static_cast<char32_t>(0xA0 + i);
    }
    for (const NamedCharacter& named : otherNames) {
        if (named.name == name)
            return named.code;
    }
    return std::nullopt;
}

std::optional<char32_t> numericCode(std::string_view digits)
{
    int base = 10;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t code = 0;
    // Parsing stops at the first character that is no digit of the base, so END must reach the end
    // of the text: "12ab" in base 10 stops after "12" and is refused.
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // No NUL, no surrogate halves, nothing beyond Unicode.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return std::nullopt;
    return static_cast<char32_t>(code);
}

// Expects a code that is already checked; surrogates and values beyond Unicode are kept out by
// numericCode, not here.
std::string utf8(char32_t code)
{
    std::string bytes;
    const auto add = [&bytes](std::uint32_t byte) { bytes += static_cast<char>(byte); };
    const auto c = static_cast<std::uint32_t>(code);
    if (c < 0x80) {
        add(c);
    } else if (c < 0x800) {
        // For U+00E9 the top bits give 0xC3 and the low six 0xA9.
        add(0xC0 | c >> 6);
        add(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For U+20AC the three bytes are E2 82 AC.
        add(0xE0 | c >> 12);
        add(0x80 | (c >> 6 & 0x3F));
        add(0x80 | (c & 0x3F));
    } else {
        add(0xF0 | c >> 18);
        add(0x80 | (c >> 12 & 0x3F));
        add(0x80 | (c >> 6 & 0x3F));
        add(0x80 | (c & 0x3F));
    }
    return bytes;
}

} // namespace

std::optional<CharacterReference> characterReferenceAt(std::string_view text)
{
    // The longest known reference is "&#x10FFFF;", ten bytes; names are shorter.
    constexpr std::size_t longest = 10;
    if (!text.starts_with('&'))
        return std::nullopt;
    // The search is bounded, so a bare "&" in ordinary text does not pair with a distant ";".
    const std::size_t semicolon = text.substr(0, longest + 1).find(';');
    // A semicolon at index 1 is "&;", which would leave INNER empty and make the inner[0] below
    // invalid.
    if (semicolon == std::string_view::npos || semicolon < 2)
        return std::nullopt;
    const std::string_view inner = text.substr(1, semicolon - 1);
    const auto code = inner[0] == '#' ? numericCode(inner.substr(1)) : namedCode(inner);
    if (!code)
        return std::nullopt;
    return CharacterReference{semicolon + 1, utf8(*code)};
}
