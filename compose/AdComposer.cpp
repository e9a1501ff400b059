/*
 * Builds the HTML of an ad by appending its parts to one string in a fixed order: heading,
 * picture, description, second picture, shipping, counter and footer. An entry with nothing
 * visible in it is left out together with its tags, while the outer frame and the footer are
 * written for any content. Entries go in as typed, tags included. Line breaks of the two text
 * blocks are turned into blanks and <p> tags, and their colours into hex digits.
 */
#include "compose/AdComposer.h"

#include "compose/AdAddresses.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view AdStart = "<blockquote><center>";
constexpr std::string_view AdEnd = "</center></blockquote>";
constexpr std::string_view CounterOpen =
    "<br><center><table><tr><td align=center><font face=arial size=1>";
constexpr std::string_view FooterStart =
    "<center><hr><p>This ad was created by <B>Plakaro 3.0</B><BR>Go to <A HREF=";
constexpr std::string_view FooterEnd = ">Fennimar</a> to download a copy today!<P>";

// Calls onLine for each line of a text whose lines are separated by CR LF, lone LF or lone CR.
// A break at the very end starts no further line, and an empty text has no lines.
template <typename OnLine> void forEachLine(std::string_view text, OnLine onLine)
{
    // A CR LF pair is one break: "a", CR LF, CR LF, "b" gives the lines "a", "" and "b".
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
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
            ad += "<p>";
            return;
        }
        // Relies on ad not being empty, which holds because the font tag is written first. After
        // that tag the lines "a", "" and "b" become " a<p> b"; a blank already on either side of
        // the join is not doubled.
        if (ad.back() != ' ' && line.front() != ' ')
            ad += ' ';
        ad += line;
    });
}

enum class Block { Description, Shipping };

void appendTextBlock(std::string& ad, std::string_view text, ColorValue color, bool centered,
                     Block block)
{
    // The frame has opened a <center>, so text that is not to be centred must close it first.
    if (!centered)
        ad += "</center>";
    ad += "<font size=+1 color=";
    ad += ColorToHtml(color);
    ad += ">";
    appendJoinedLines(ad, text);
    ad += "</font><p>";
    // The shipping block closes the centring a second time; ads have always been made this way.
    if (!centered)
        ad += block == Block::Description ? "<center>" : "</center>";
}

void appendPicture(std::string& ad, std::string_view address)
{
    ad += "<img src=";
    ad += address;
    ad += "><p>";
}

// Only a size to reserve; a longer ad still comes out whole, as the string grows.
std::size_t estimatedSize(const AdContent& c)
{
    // Generous for the tags; the entries can grow by at most one blank per line.
    return 1024 + c.Heading.size() + c.Picture.size() + c.Picture2.size() +
           2 * c.Description.size() + 2 * c.Shipping.size();
}

} // namespace

std::string ColorToHtml(ColorValue color)
{
    char digits[16];
    // The lowest byte of the value is red, so the pairs are written in reverse: 0xFF8040 prints as
    // "FF8040" and comes out as "4080FF".
    const int count = std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(color));
    std::string_view hex(digits, static_cast<std::size_t>(count));
    std::string html;
    html += hex.substr(4, 2);
    html += hex.substr(2, 2);
    html += hex.substr(0, 2);
    return html;
}

bool IsPresent(std::string_view text)
{
    for (char ch : text) {
        // Blanks, tabs and line breaks alone count as nothing. The cast keeps UTF-8 bytes from
        // 0x80 up from being negative where char is signed, so accented letters count as visible.
        if (static_cast<unsigned char>(ch) > 0x20)
            return true;
    }
    return false;
}

std::string ComposeAd(const AdContent& c)
{
    std::string ad;
    ad.reserve(estimatedSize(c));
    ad += AdStart;
    if (IsPresent(c.Heading)) {
        ad += "<font size=+2 color=";
        ad += ColorToHtml(c.HeadColor);
        ad += "><b><i>";
        ad += c.Heading;
        ad += "</b></i></font><p>";
    }
    if (IsPresent(c.Picture))
        appendPicture(ad, c.Picture);
    if (IsPresent(c.Description))
        appendTextBlock(ad, c.Description, c.DescColor, c.CenterDescription, Block::Description);
    if (IsPresent(c.Picture2))
        appendPicture(ad, c.Picture2);
    if (IsPresent(c.Shipping))
        appendTextBlock(ad, c.Shipping, c.ShipColor, c.CenterDescription, Block::Shipping);
    if (c.DoRubyLane) {
        ad += CounterOpen;
        ad += "<b>Page views:<br><a href=";
        ad += CounterBaseAddress;
        ad += " target=_top>";
        ad += "<img src=";
        ad += CounterBaseAddress;
        ad += "/box.gif width=60 height=20 border=0><br>Ruby Lane</a></td></tr></table></center><p>";
    }
    ad += FooterStart;
    ad += '"';
    ad += DownloadPageAddress;
    ad += '"';
    ad += FooterEnd;
    ad += AdEnd;
    return ad;
}
