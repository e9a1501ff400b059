// The ad reader on any text: it ends, and an ad it reads as the composer wrote it (not rewritten,
// of this version) composes back to the very same bytes, blanks around the ad aside.
#include "core/compose/AdComposer.h"
#include "core/compose/AdReader.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reading = ReadAd(text);
    if (!reading || reading->rewritten || reading->otherVersion)
        return 0;
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    const std::string_view ad = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (ComposeAd(reading->content) != ad)
        std::abort();
    return 0;
}
