#include "core/compose/AdComposer.h"

#include "core/compose/AdAddresses.h"
#include "core/compose/AdFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Finds the next CR and the next LF with memchr, each searched for at most once per byte, so
// splitting stays linear and runs at memchr's speed even on one huge line.
class LineBreakFinder
{
public:
    explicit LineBreakFinder(std::string_view text)
        : m_text(text), m_nextCr(find('\r', 0)), m_nextLf(find('\n', 0))
    {
    }

    std::size_t next(std::size_t from)
    {
        if (m_nextCr < from)
            m_nextCr = find('\r', from);
        if (m_nextLf < from)
            m_nextLf = find('\n', from);
        return std::min(m_nextCr, m_nextLf);
    }

private:
    std::size_t find(char ch, std::size_t from) const
    {
        if (from >= m_text.size())
            return std::string_view::npos;
        const void* hit = std::memchr(m_text.data() + from, ch, m_text.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data())
                   : std::string_view::npos;
    }

    std::string_view m_text;
    std::size_t m_nextCr;
    std::size_t m_nextLf;
};

// Calls onLine for each line of a text whose lines are separated by CR LF, lone LF or lone CR.
// A break at the very end starts no further line, and an empty text has no lines.
template <typename OnLine> void forEachLine(std::string_view text, OnLine onLine)
{
    LineBreakFinder breaks(text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = breaks.next(start);
        if (end == std::string_view::npos) {
            onLine(text.substr(start));
            return;
        }
        onLine(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

void appendJoinedLines(std::string& ad, std::string_view text)
{
    forEachLine(text, [&ad](std::string_view line) {
        if (line.empty()) {
            ad += AdFrame::emptyLine;
            return;
        }
        if (ad.back() != ' ' && line.front() != ' ')
            ad += ' ';
        ad += line;
    });
}

enum class Block { Description, Shipping };

void appendTextBlock(std::string& ad, std::string_view text, ColorValue color, bool centered,
                     Block block)
{
    if (!centered)
        ad += AdFrame::blockUncentre;
    ad += AdFrame::blockOpen;
    ad += ColorToHtml(color);
    ad += AdFrame::blockAfterColor;
    appendJoinedLines(ad, text);
    ad += AdFrame::blockClose;
    if (!centered)
        ad +=
            block == Block::Description ? AdFrame::descriptionRecentre : AdFrame::shippingRecentre;
}

void appendPicture(std::string& ad, std::string_view address)
{
    ad += AdFrame::pictureOpen;
    ad += address;
    ad += AdFrame::pictureClose;
}

std::size_t estimatedSize(const AdContent& c)
{
    // The tags take well under 1 KB. Line joining adds a blank per line or turns a one-byte break
    // into "<p>", so multi-line texts get some slack; a text made mostly of breaks just makes the
    // string grow once more, which stays linear.
    const std::size_t multiLine = c.Description.size() + c.Shipping.size();
    return 1024 + c.Heading.size() + c.Picture.size() + c.Picture2.size() + multiLine +
           multiLine / 8;
}

} // namespace

std::string ColorToHtml(ColorValue color)
{
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(color));
    std::string_view hex(digits, static_cast<std::size_t>(count));
    std::string html;
    html += hex.substr(4, 2);
    html += hex.substr(2, 2);
    html += hex.substr(0, 2);
    return html;
}

bool isPresent(std::string_view text)
{
    for (char ch : text) {
        if (static_cast<unsigned char>(ch) > 0x20)
            return true;
    }
    return false;
}

std::string ComposeAd(const AdContent& c)
{
    std::string ad;
    ad.reserve(estimatedSize(c));
    ad += AdFrame::start;
    if (isPresent(c.Heading)) {
        ad += AdFrame::headingOpen;
        ad += ColorToHtml(c.HeadColor);
        ad += AdFrame::headingAfterColor;
        ad += c.Heading;
        ad += AdFrame::headingClose;
    }
    if (isPresent(c.Picture))
        appendPicture(ad, c.Picture);
    if (isPresent(c.Description))
        appendTextBlock(ad, c.Description, c.DescColor, c.CenterDescription, Block::Description);
    if (isPresent(c.Picture2))
        appendPicture(ad, c.Picture2);
    if (isPresent(c.Shipping))
        appendTextBlock(ad, c.Shipping, c.ShipColor, c.CenterDescription, Block::Shipping);
    if (c.DoRubyLane) {
        ad += AdFrame::counterOpen;
        ad += AdFrame::counterLink;
        ad += CounterBaseAddress;
        ad += AdFrame::counterAfterLink;
        ad += CounterBaseAddress;
        ad += AdFrame::counterClose;
    }
    ad += AdFrame::footerBeforeVersion;
    ad += AdFrame::version;
    ad += AdFrame::footerAfterVersion;
    ad += DownloadPageAddress;
    ad += AdFrame::footerEnd;
    ad += AdFrame::end;
    return ad;
}
