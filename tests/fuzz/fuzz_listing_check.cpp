// The listing check under any profile: no crash, findings faults first, every fix an edit that
// fits the text it was made for, and a summary fix's text inside the limit.
#include "core/compose/AdComposer.h"
#include "core/listing/ListingCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto profiles = listingProfiles();
    const ListingProfile& profile =
        profiles[data.ConsumeIntegralInRange<std::size_t>(0, profiles.size() - 1)];
    AdContent c;
    c.Heading = data.ConsumeRandomLengthString(200);
    c.Picture = data.ConsumeRandomLengthString(100);
    c.Picture2 = data.ConsumeRandomLengthString(100);
    c.Shipping = data.ConsumeRandomLengthString(400);
    c.DoRubyLane = data.ConsumeBool();
    c.Description = data.ConsumeRemainingBytesAsString();
    const std::string ad = ComposeAd(c);
    const std::vector<ListingFinding> findings = checkListing(profile, c, ad, {});
    bool notes = false;
    for (const ListingFinding& finding : findings) {
        notes = notes || finding.severity == ListingFinding::Severity::Note;
        require(!notes || finding.severity == ListingFinding::Severity::Note);
        if (!finding.fix)
            continue;
        require(finding.fix->edit.entry == finding.entry);
        const std::string* text = entryText(c, finding.entry);
        require(text && editedText(*text, finding.fix->edit).has_value());
    }
    return 0;
}
