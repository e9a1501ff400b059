#include "core/compose/AdReader.h"

#include "core/common/AsciiCase.h"
#include "core/compose/AdAddresses.h"
#include "core/compose/AdBody.h"
#include "core/compose/AdComposer.h"
#include "core/compose/AdFrame.h"
#include "core/compose/JoinedLines.h"
#include "core/compose/RewrittenAd.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view blanks = " \t\r\n\f\v";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool sameText(std::string_view a, std::string_view b, bool anyCase)
{
    return anyCase ? equalsIgnoringCase(a, b) : a == b;
}

// Takes PIECE off the end of TEXT; false when TEXT does not end with it.
bool dropSuffix(std::string_view& text, std::string_view piece, bool anyCase = false)
{
    if (text.size() < piece.size() ||
        !sameText(text.substr(text.size() - piece.size()), piece, anyCase))
        return false;
    text.remove_suffix(piece.size());
    return true;
}

// An address as the composer writes it: not empty, unquoted-safe.
bool plausibleAddress(std::string_view address)
{
    return !address.empty() && address.find_first_of(" \t\r\n\">") == std::string_view::npos;
}

bool plausibleVersion(std::string_view version)
{
    return !version.empty() && version.size() <= 16 &&
           std::all_of(version.begin(), version.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                      (ch >= 'A' && ch <= 'Z') || ch == '.' || ch == '-';
           });
}

struct Tail
{
    // Where the footer (or the counter before it) begins.
    std::size_t start;
    bool otherVersion;
};

// The footer, of this version or another: its version number and download address may differ.
// A rewritten ad has its tags in lower case and the address perhaps without its quotes.
std::optional<Tail> footer(std::string_view ad, bool rewritten)
{
    std::string_view rest = ad;
    if (!dropSuffix(rest, AdFrame::end, rewritten))
        return std::nullopt;
    std::string_view address;
    if (!rewritten) {
        if (!dropSuffix(rest, AdFrame::footerEnd))
            return std::nullopt;
        const std::size_t quote = rest.rfind('"');
        if (quote == std::string_view::npos)
            return std::nullopt;
        address = rest.substr(quote + 1);
        rest = rest.substr(0, quote + 1);
        if (!dropSuffix(rest, AdFrame::footerAfterVersion))
            return std::nullopt;
    } else {
        if (!dropSuffix(rest, AdFrame::footerEnd.substr(1), true))
            return std::nullopt;
        dropSuffix(rest, "\"");
        const std::string_view beforeAddress =
            AdFrame::footerAfterVersion.substr(0, AdFrame::footerAfterVersion.size() - 1);
        const std::size_t equals = rest.rfind('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        address = rest.substr(equals + 1);
        if (address.starts_with('"'))
            address.remove_prefix(1);
        rest = rest.substr(0, equals + 1);
        if (!dropSuffix(rest, beforeAddress, true))
            return std::nullopt;
    }
    const std::size_t blank = rest.rfind(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view version = rest.substr(blank + 1);
    rest = rest.substr(0, blank + 1);
    if (!plausibleAddress(address) || !plausibleVersion(version) ||
        !dropSuffix(rest, AdFrame::footerBeforeVersion, rewritten))
        return std::nullopt;
    return Tail{rest.size(), version != AdFrame::version || address != DownloadPageAddress};
}

// The counter at the end of what stands before the footer, with this version's address or
// another's.
std::optional<Tail> counter(std::string_view beforeFooter)
{
    std::string_view rest = beforeFooter;
    if (!dropSuffix(rest, AdFrame::counterClose))
        return std::nullopt;
    const std::size_t image = rest.rfind(AdFrame::counterAfterLink);
    if (image == std::string_view::npos)
        return std::nullopt;
    const std::string_view imageAddress = rest.substr(image + AdFrame::counterAfterLink.size());
    rest = rest.substr(0, image);
    const std::size_t link = rest.rfind(AdFrame::counterLink);
    if (link == std::string_view::npos)
        return std::nullopt;
    const std::string_view linkAddress = rest.substr(link + AdFrame::counterLink.size());
    rest = rest.substr(0, link);
    if (!plausibleAddress(imageAddress) || !plausibleAddress(linkAddress) ||
        !dropSuffix(rest, AdFrame::counterOpen))
        return std::nullopt;
    return Tail{rest.size(),
                imageAddress != CounterBaseAddress || linkAddress != CounterBaseAddress};
}

// Present parts before absent ones, then the shorter, from the front.
std::array<std::pair<bool, std::size_t>, BodyPartCount> preference(const BodySpans& spans)
{
    std::array<std::pair<bool, std::size_t>, BodyPartCount> key{};
    for (std::size_t part = 0; part < BodyPartCount; ++part)
        key[part] = {!spans[part].present, spans[part].length()};
    return key;
}

struct BodyReading
{
    BodySpans spans;
    bool centred;
};

// Centred or not: the preferred reading first.
std::vector<BodyReading> readingsByPreference(std::string_view body)
{
    std::vector<BodyReading> readings;
    // Text blocks out of the centring start with this; without it only the centred reading can
    // be right, and the body need not be read twice.
    const std::string uncentredBlock =
        std::string(AdFrame::blockUncentre) + std::string(AdFrame::blockOpen);
    const bool mayBeUncentred = body.find(uncentredBlock) != std::string_view::npos;
    for (const bool centred : {true, false}) {
        if (!centred && !mayBeUncentred)
            continue;
        if (const auto spans = readBody(body, centred))
            readings.push_back({*spans, centred});
    }
    if (readings.size() == 2 && preference(readings[1].spans) < preference(readings[0].spans))
        std::swap(readings[0], readings[1]);
    return readings;
}

std::optional<AdContent> entries(std::string_view body, const BodyReading& reading)
{
    AdContent content;
    const auto text = [&](BodyPart part) {
        const BodySpan& span = reading.spans[static_cast<std::size_t>(part)];
        return span.present ? body.substr(span.begin, span.end - span.begin) : std::string_view();
    };
    const auto color = [&](BodyPart part) {
        return reading.spans[static_cast<std::size_t>(part)].color;
    };
    content.Heading = text(BodyPart::Heading);
    content.HeadColor = color(BodyPart::Heading);
    content.Picture = text(BodyPart::Picture);
    content.Picture2 = text(BodyPart::Picture2);
    content.CenterDescription = reading.centred;
    struct TextBlock
    {
        BodyPart part;
        std::string* entry;
        ColorValue* color;
    };
    for (const TextBlock& block :
         {TextBlock{BodyPart::Description, &content.Description, &content.DescColor},
          TextBlock{BodyPart::Shipping, &content.Shipping, &content.ShipColor}}) {
        if (!reading.spans[static_cast<std::size_t>(block.part)].present)
            continue;
        auto lines = splitJoinedLines(text(block.part));
        if (!lines)
            return std::nullopt;
        *block.entry = std::move(*lines);
        *block.color = color(block.part);
    }
    return content;
}

struct FrameReading
{
    AdReading reading;
    BodySpans spans;
    // Where the body starts in the text that was read.
    std::size_t bodyStart;
};

bool shown(const BodySpans& spans, BodyPart part)
{
    return spans[static_cast<std::size_t>(part)].present;
}

// The ad that AdFrame::start, BODY and this version's counter and footer make, against what the
// reading composes: the proof that the reading is right.
bool composesBack(const AdContent& content, std::string_view body)
{
    AdContent frameOnly;
    frameOnly.DoRubyLane = content.DoRubyLane;
    const std::string frame = ComposeAd(frameOnly);
    const std::string composed = ComposeAd(content);
    const std::string_view ad(composed);
    return ad.size() == frame.size() + body.size() && ad.starts_with(AdFrame::start) &&
           ad.substr(AdFrame::start.size(), body.size()) == body &&
           ad.substr(AdFrame::start.size() + body.size()) ==
               std::string_view(frame).substr(AdFrame::start.size());
}

std::optional<FrameReading> readWithCounter(std::string_view body, bool counterShown)
{
    for (const BodyReading& reading : readingsByPreference(body)) {
        auto content = entries(body, reading);
        if (!content)
            continue;
        content->DoRubyLane = counterShown;
        if (!composesBack(*content, body))
            continue;
        FrameReading result;
        result.reading.content = std::move(*content);
        result.reading.headColorShown = shown(reading.spans, BodyPart::Heading);
        result.reading.descColorShown = shown(reading.spans, BodyPart::Description);
        result.reading.shipColorShown = shown(reading.spans, BodyPart::Shipping);
        result.reading.centringShown =
            result.reading.descColorShown || result.reading.shipColorShown;
        result.spans = reading.spans;
        result.bodyStart = AdFrame::start.size();
        return result;
    }
    return std::nullopt;
}

std::optional<FrameReading> readFrame(std::string_view ad, bool rewritten)
{
    if (!ad.starts_with(AdFrame::start))
        return std::nullopt;
    const auto end = footer(ad, rewritten);
    if (!end || end->start < AdFrame::start.size())
        return std::nullopt;
    const std::string_view beforeFooter =
        ad.substr(AdFrame::start.size(), end->start - AdFrame::start.size());
    // A counter at the end is the counter, not the end of the seller's last text, when both
    // readings are possible: the texts are shorter so.
    if (const auto box = counter(beforeFooter)) {
        if (auto reading = readWithCounter(beforeFooter.substr(0, box->start), true)) {
            reading->reading.otherVersion = end->otherVersion || box->otherVersion;
            return reading;
        }
    }
    auto reading = readWithCounter(beforeFooter, false);
    if (reading)
        reading->reading.otherVersion = end->otherVersion;
    return reading;
}

// The ad inside what a browser or an editor put around it.
std::string_view blockquoteSpan(std::string_view html)
{
    const std::string lowered = asciiLowerCase(html);
    const std::size_t first = lowered.find("<blockquote");
    const std::string_view close = "</blockquote>";
    const std::size_t last = lowered.rfind(close);
    if (first == std::string::npos || last == std::string::npos || last < first)
        return html;
    return html.substr(first, last + close.size() - first);
}

bool anyChanged(const RewrittenAd& ad, std::size_t bodyStart, const BodySpan& span)
{
    if (!span.present)
        return false;
    const auto from = ad.changed.begin() + static_cast<std::ptrdiff_t>(bodyStart + span.begin);
    const auto to = ad.changed.begin() + static_cast<std::ptrdiff_t>(bodyStart + span.end);
    return std::find(from, to, true) != to;
}

std::optional<AdReading> readRewritten(std::string_view html)
{
    const std::string_view ad = blockquoteSpan(html);
    for (const bool dropBlanks : {false, true}) {
        const RewrittenAd undone = undoRewriting(ad, dropBlanks);
        auto frame = readFrame(undone.text, true);
        if (!frame)
            continue;
        AdReading reading = std::move(frame->reading);
        reading.rewritten = true;
        const auto changed = [&](BodyPart part) {
            return anyChanged(undone, frame->bodyStart,
                              frame->spans[static_cast<std::size_t>(part)]);
        };
        reading.changed.heading = changed(BodyPart::Heading);
        reading.changed.picture = changed(BodyPart::Picture);
        reading.changed.description = changed(BodyPart::Description);
        reading.changed.picture2 = changed(BodyPart::Picture2);
        reading.changed.shipping = changed(BodyPart::Shipping);
        return reading;
    }
    return std::nullopt;
}

bool swallowsFrame(const AdContent& content)
{
    const auto holds = [](const std::string& entry, std::string_view piece) {
        return entry.find(piece) != std::string::npos;
    };
    return holds(content.Heading, AdFrame::headingClose) ||
           holds(content.Picture, AdFrame::pictureClose) ||
           holds(content.Picture2, AdFrame::pictureClose) ||
           holds(content.Description, AdFrame::blockClose) ||
           holds(content.Shipping, AdFrame::blockClose);
}

int partCount(const AdReading& reading)
{
    const AdContent& c = reading.content;
    return isPresent(c.Heading) + isPresent(c.Picture) + isPresent(c.Description) +
           isPresent(c.Picture2) + isPresent(c.Shipping) + c.DoRubyLane;
}

} // namespace

std::optional<AdReading> ReadAd(std::string_view text)
{
    const std::string_view ad = trimmed(text);
    auto exact = readFrame(ad, false);
    if (exact && !swallowsFrame(exact->reading.content))
        return std::move(exact->reading);
    // An entry that holds its own closing tag may be the seller's HTML, or a frame a site
    // rewrote after it (a counter with "<br />"), read as one long entry. The rewritten reading
    // wins only when it finds more of the ad's parts.
    auto rewritten = readRewritten(ad);
    if (exact && (!rewritten || partCount(*rewritten) <= partCount(exact->reading)))
        return std::move(exact->reading);
    return rewritten;
}
