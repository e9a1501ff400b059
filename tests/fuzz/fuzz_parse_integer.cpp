// The stored-integer parser agrees with a plain reference built on the C library's strtoll and
// strtoull: same texts accepted, same numbers.
#include "core/defaults/StoredInteger.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// An empty text fails, so a lone "$" or a lone sign is no number.
bool allOf(const std::string& text, const char* allowed)
{
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

std::optional<std::int32_t> reference(std::string text)
{
    // Done before the blanks go, so the prefix counts only at the very start: "0x10" becomes "$10"
    // and gives 16, while " 0x10" is refused for its "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    if (!text.empty() && text[0] == '$') {
        const std::string digits = text.substr(1);
        if (!allOf(digits, "0123456789abcdefABCDEF"))
            return std::nullopt;
        errno = 0;
        const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 16);
        // Hex covers all 32 bits and wraps into the negative numbers: "$FFFFFFFF" gives -1,
        // "$100000000" is refused.
        if (errno == ERANGE || value > 0xFFFFFFFFull)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    // The sign is left out of the digit check only; strtoll still gets it. "+-5" leaves "-5" here
    // and is refused.
    const std::string digits =
        text.empty() || (text[0] != '+' && text[0] != '-') ? text : text.substr(1);
    if (!allOf(digits, "0123456789"))
        return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    // strtoll would stop at a NUL; the parser must reject any text holding one.
    if (text.find('\0') != std::string::npos) {
        require(!parseStoredInteger(text).has_value());
        return 0;
    }
    require(parseStoredInteger(text) == reference(text));
    return 0;
}
