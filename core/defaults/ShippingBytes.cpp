/*
 * Writes every line break as CR LF in both directions through one shared loop; only loading also
 * cuts the text at a NUL.
 */
#include "core/defaults/ShippingBytes.h"

namespace {

// Copies the text with every CR LF, lone LF and lone CR turned into CR LF.
std::string withCrLfBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t breakAt = text.find_first_of("\r\n", i);
        if (breakAt == std::string_view::npos) {
            result.append(text.substr(i));
            break;
        }
        result.append(text.substr(i, breakAt - i));
        result.append("\r\n");
        const bool crLf =
            text[breakAt] == '\r' && breakAt + 1 < text.size() && text[breakAt + 1] == '\n';
        // A CR LF is stepped over whole; otherwise its LF would count as a second break.
        i = breakAt + (crLf ? 2 : 1);
    }
    return result;
}

} // namespace

std::string shippingFileBytes(std::string_view memoText)
{
    return withCrLfBreaks(memoText);
}

std::string shippingTextFromFile(std::string_view fileBytes)
{
    // Without a NUL, find() gives npos and substr() keeps everything.
    return withCrLfBreaks(fileBytes.substr(0, fileBytes.find('\0')));
}
