// The ad keeps its frame, has no line break of its own, and carries every present entry as typed.
#include "core/compose/AdComposer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Up to 200 bytes of input with CR and LF taken out. The ad has no line breaks, so an entry that
// held one could not be found in it whole.
std::string oneLine(FuzzedDataProvider& data)
{
    std::string text = data.ConsumeRandomLengthString(200);
    std::erase_if(text, [](char ch) { return ch == '\r' || ch == '\n'; });
    return text;
}

// Splits at every CR or LF and looks for each non-empty piece on its own, wherever it stands in
// the ad: "a\r\nb" gives "a", an empty piece that is skipped, and "b".
void requireLinesInside(const std::string& ad, std::string_view text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            require(ad.find(text.substr(start, end - start)) != std::string::npos);
        // With no break left, end is the text's size, so start passes it and the loop stops.
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    AdContent c;
    c.Heading = oneLine(data);
    c.HeadColor = data.ConsumeIntegral<ColorValue>();
    c.Picture = oneLine(data);
    c.DescColor = data.ConsumeIntegral<ColorValue>();
    c.CenterDescription = data.ConsumeBool();
    c.Picture2 = oneLine(data);
    c.ShipColor = data.ConsumeIntegral<ColorValue>();
    c.DoRubyLane = data.ConsumeBool();
    // Shipping and description may keep their line breaks, which is why they are checked piece by
    // piece below.
    c.Shipping = data.ConsumeRandomLengthString(400);
    // Must come last, as it takes all the input that is left.
    c.Description = data.ConsumeRemainingBytesAsString();

    const std::string ad = ComposeAd(c);
    require(ad.starts_with("<blockquote><center>"));
    require(ad.ends_with("</center></blockquote>"));
    require(ad.find_first_of("\r\n") == std::string::npos);
    for (const std::string* entry : {&c.Heading, &c.Picture, &c.Picture2}) {
        if (isPresent(*entry))
            require(ad.find(*entry) != std::string::npos);
    }
    if (isPresent(c.Description))
        requireLinesInside(ad, c.Description);
    if (isPresent(c.Shipping))
        requireLinesInside(ad, c.Shipping);
    return 0;
}
