// A shipping file of any bytes loads as text with CR LF breaks only and no NUL, and that text
// saves and loads back unchanged.
#include "core/defaults/ShippingBytes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool onlyCrLfBreaks(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const std::string text = shippingTextFromFile(file);
    require(text.find('\0') == std::string::npos);
    require(onlyCrLfBreaks(text));
    // Every byte before the first NUL that is no line break survives, in order.
    std::string kept(file.substr(0, file.find('\0')));
    std::erase_if(kept, [](char ch) { return ch == '\r' || ch == '\n'; });
    std::string textWithoutBreaks = text;
    std::erase_if(textWithoutBreaks, [](char ch) { return ch == '\r' || ch == '\n'; });
    require(kept == textWithoutBreaks);

    const std::string saved = shippingFileBytes(text);
    require(saved == text);
    require(shippingTextFromFile(saved) == text);
    return 0;
}
