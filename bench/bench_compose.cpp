// Composing an ad from a 10 MB description, beside copying the same bytes once.
#include "bench/MedianSeconds.h"
#include "core/compose/AdComposer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Odd on purpose: with 9 times sorted, index 9 / 2 = 4 has four on either side, so it is the true
// middle.
constexpr int runs = 9;

std::string manyLines(std::size_t bytes, std::size_t lines)
{
    // One byte of each line goes to the newline: 10,000,000 / 100,000 - 1 gives 99 letters, and
    // the text comes to exactly 10,000,000 bytes. LINES must be neither zero nor more than BYTES,
    // or the unsigned arithmetic breaks down.
    const std::size_t lineLength = bytes / lines - 1;
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; i < lines; ++i) {
        text.append(lineLength, static_cast<char>('a' + i % 26));
        text += '\n';
    }
    return text;
}

void measure(const char* name, const std::string& description)
{
    AdContent content;
    content.Heading = "Blue vase";
    content.Description = description;
    content.Shipping = "Buyer pays shipping";
    // Both lambdas add to this and its last digit is printed, so the optimizer can't drop work
    // whose result nobody uses.
    std::size_t sink = 0;
    const double compose = medianSeconds([&] { sink += ComposeAd(content).size(); }, runs);
    // The baseline makes a new copy of the bytes, as the ad must be new memory too.
    const double copy = medianSeconds(
        [&] {
            std::string target(description.size(), '\0');
            std::memcpy(target.data(), description.data(), description.size());
            // Reading one byte from the middle makes the copy count as used.
            sink += static_cast<unsigned char>(target[target.size() / 2]);
        },
        runs);
    std::printf("%-28s %9zu bytes  compose %8.3f ms  memcpy %7.3f ms  ratio %6.2f  (%zu)\n", name,
                description.size(), compose * 1e3, copy * 1e3, compose / copy, sink % 10);
}

} // namespace

int main()
{
    const std::size_t mb = 1000 * 1000;
    measure("10 MB in 100,000 lines", manyLines(10 * mb, 100'000));
    measure("20 MB in 200,000 lines", manyLines(20 * mb, 200'000));
    measure("10 MB single line", std::string(10 * mb, 'x'));
    measure("20 MB single line", std::string(20 * mb, 'x'));
    return 0;
}
