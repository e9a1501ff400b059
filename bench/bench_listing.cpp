// The listing check on a large ad: a description of about 1 MB with 10,000 tags (links, pictures,
// tables with widths, bold text), checked as the preview checks it, once with tags that break
// rules and once with tags that break none. Prints the median of 21 runs for each profile, in
// milliseconds of this thread's time. Built with -DBENCH_BEFORE_PROFILES it measures a check
// without profiles (checkListing(content, ad, pictures)), for a comparison with older code.
#include "core/compose/AdComposer.h"
#include "core/listing/ListingCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// FAULTY: a third of the tags break an eBay rule (event attributes, http links, wide tables, a
// stray '<'), so the check has thousands of findings to word; otherwise the same tags break none.
AdContent largeAd(bool faulty)
{
    AdContent c;
    c.Heading = "Blue glass vase";
    c.Picture = "https://pics.example/vase.jpg";
    const char* faultyPieces[] = {
        "<b onclick=go()>Hand blown</b> glass, ",
        "<a href=http://shop.example/more>more</a> ",
        "<img src=https://pics.example/side.jpg width=640> ",
        "<table width=900><tr><td>ten inches</td></tr></table> ",
        "<font color=red>signed</font> 5 < 6 ",
    };
    const char* cleanPieces[] = {
        "<b class=x>Hand blown</b> glass, ",
        "<a href=https://shop.example/more>more</a> ",
        "<img src=https://pics.example/side.jpg width=640> ",
        "<table width=700><tr><td>ten inches</td></tr></table> ",
        "<font color=red>signed</font> 5 &lt; 6 ",
    };
    const char** pieces = faulty ? faultyPieces : cleanPieces;
    // Five pieces hold ten tags between them (the table's four counted once).
    std::string description;
    int tags = 0;
    for (int i = 0; tags < 10000; ++i) {
        description += pieces[i % 5];
        tags += i % 5 == 3 ? 4 : 2;
        description += std::string(80, 'x');
        description += ' ';
    }
    while (description.size() < 1'000'000)
        description += "Plain words of the description, without any markup at all. ";
    c.Description = description;
    c.Shipping = "Buyer pays shipping";
    return c;
}

template <typename Check> double median(Check check)
{
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        const double start = threadMilliseconds();
        check();
        times.push_back(threadMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    for (const bool faulty : {true, false}) {
        const AdContent content = largeAd(faulty);
        const std::string ad = ComposeAd(content);
        std::size_t found = 0;
        std::printf("%s ad: %zu bytes\n", faulty ? "faulty" : "clean", ad.size());
#ifdef BENCH_BEFORE_PROFILES
        const double ms = median([&] { found = checkListing(content, ad, {}).size(); });
        std::printf("  check: %.2f ms, %zu findings\n", ms, found);
#else
        for (const ListingProfile& profile : listingProfiles()) {
            const double ms =
                median([&] { found = checkListing(profile, content, ad, {}).size(); });
            std::printf("  %s: %.2f ms, %zu findings\n", profile.name, ms, found);
        }
#endif
    }
    return 0;
}
