// Reading a 10 MB ad back into its entries, beside composing the same ad, in one run.
#include "bench/MedianSeconds.h"
#include "core/compose/AdComposer.h"
#include "core/compose/AdReader.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// An odd count leaves one run in the middle, so a median needs no averaging.
constexpr int runs = 7;

// Paragraphs of LINE bytes; every tenth line empty, and some of the composer's tags typed in.
std::string description(std::size_t bytes, std::size_t line, bool withTags)
{
    std::string text;
    text.reserve(bytes + line);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        // Ten lines of 80 bytes without tags come to nine times 81 bytes and one bare newline, 730
        // bytes in all. The size is tested only before each line, so the text may end a little
        // past the wanted bytes.
        if (i % 10 == 9) {
            text += '\n';
            continue;
        }
        text.append(line, static_cast<char>('a' + i % 26));
        if (withTags)
            text += "</font><p><img src=x><p>";
        text += '\n';
    }
    return text;
}

void measure(const char* name, const std::string& text)
{
    AdContent content;
    content.Heading = "Blue vase";
    content.Picture = "vase.jpg";
    content.Description = text;
    content.Shipping = "Buyer pays shipping";
    content.DoRubyLane = true;
    // Takes in a size from each timed call and is printed at the end, so the compiler can't drop
    // the work as unused.
    std::size_t sink = 0;
    const double compose = medianSeconds([&] { sink += ComposeAd(content).size(); }, runs);
    // Composed once more outside the clock, so that the read times hold nothing but reading.
    const std::string ad = ComposeAd(content);
    const double read = medianSeconds(
        [&] {
            const auto reading = ReadAd(ad);
            sink += reading ? reading->content.Description.size() : 0;
        },
        runs);
    std::printf("%-30s %9zu bytes  compose %8.2f ms  read %8.2f ms  ratio %5.2f  (%zu)\n", name,
                ad.size(), compose * 1e3, read * 1e3, read / compose, sink % 10);
}

} // namespace

int main()
{
    constexpr std::size_t tenMegabytes = 10 * 1024 * 1024;
    // Has no line break at all, so the whole 10,485,760 bytes are one line.
    measure("one line", std::string(tenMegabytes, 'a'));
    measure("lines of 80 bytes", description(tenMegabytes, 80, false));
    measure("lines of 8 bytes", description(tenMegabytes, 8, false));
    measure("80 bytes and the frame's tags", description(tenMegabytes, 80, true));
}
