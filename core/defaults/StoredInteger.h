#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Stored integers are text: "$" or "0x" + hex as a 32-bit pattern, or signed decimal.
// Returns nothing for any text that is not exactly one such number (the caller's default then
// applies). Leading blanks (character 32 only) are skipped; "0x"/"0X" counts only at the very
// start of a text longer than two characters.
std::optional<std::int32_t> parseStoredInteger(std::string_view text);

// The integer a stored text stands for, or the fallback when the text is no valid number.
std::int32_t readStoredInteger(std::string_view text, std::int32_t fallback);

// A stored flag: any number but 0 is true; an invalid text gives the fallback.
bool readStoredBoolean(std::string_view text, bool fallback);

// How integers and flags are written: plain decimal ("-" for negatives), "1" / "0".
std::string storedIntegerText(std::int32_t value);
std::string storedBooleanText(bool value);
