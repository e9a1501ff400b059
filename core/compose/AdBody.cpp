#include "core/compose/AdBody.h"

#include "core/compose/AdFrame.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What one part looks like: an opening piece, the colour's six digits and the rest of the
// opening tags when it has a colour, the entry, and a closing piece.
struct PartShape
{
    std::string open;
    bool coloured = false;
    std::string_view afterColor;
    std::string close;
    // A text block's entry is a joined multi-line text; other entries are taken as they stand.
    bool joined = false;
};

std::array<PartShape, BodyPartCount> shapes(bool centred)
{
    const std::string uncentre(centred ? "" : AdFrame::blockUncentre);
    const std::string blockOpen = uncentre + std::string(AdFrame::blockOpen);
    const std::string blockClose(AdFrame::blockClose);
    const std::string picture(AdFrame::pictureOpen);
    return {{
        {std::string(AdFrame::headingOpen), true, AdFrame::headingAfterColor,
         std::string(AdFrame::headingClose), false},
        {picture, false, {}, std::string(AdFrame::pictureClose), false},
        {blockOpen, true, AdFrame::blockAfterColor,
         blockClose + std::string(centred ? "" : AdFrame::descriptionRecentre), true},
        {picture, false, {}, std::string(AdFrame::pictureClose), false},
        {blockOpen, true, AdFrame::blockAfterColor,
         blockClose + std::string(centred ? "" : AdFrame::shippingRecentre), true},
    }};
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// RRGGBB as the composer writes it (upper-case digits) into a 0x00BBGGRR colour value.
std::optional<ColorValue> htmlColor(std::string_view digits)
{
    unsigned rgb = 0;
    for (char ch : digits) {
        const int digit = hexDigit(ch);
        if (digit < 0)
            return std::nullopt;
        rgb = rgb << 4 | static_cast<unsigned>(digit);
    }
    const unsigned red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    return static_cast<ColorValue>(blue << 16 | green << 8 | red);
}

std::vector<std::size_t> occurrences(std::string_view text, std::string_view piece)
{
    std::vector<std::size_t> found;
    for (std::size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + 1))
        found.push_back(at);
    return found;
}

std::size_t firstContentByte(std::string_view text, std::size_t from)
{
    while (from < text.size() && static_cast<unsigned char>(text[from]) <= 0x20)
        ++from;
    return from;
}

std::size_t firstLineBreak(std::string_view text, std::size_t from)
{

    const std::string_view rest = text.substr(std::min(from, text.size()));
    const void* cr = std::memchr(rest.data(), '\r', rest.size());
    const void* lf = std::memchr(rest.data(), '\n', rest.size());
    const char* end = rest.data() + rest.size();
    const char* first =
        std::min(cr ? static_cast<const char*>(cr) : end, lf ? static_cast<const char*>(lf) : end);
    return text.size() - rest.size() + static_cast<std::size_t>(first - rest.data());
}

// The first position at or after FROM that FIND finds. Asked with rising positions, as the
// parser does, it looks at each byte once.
template <std::size_t (*Find)(std::string_view, std::size_t)> class ForwardSearch
{
public:
    explicit ForwardSearch(std::string_view text) : m_text(text) {}

    std::size_t from(std::size_t at)
    {
        if (at < m_askedFrom || m_found < at)
            m_found = Find(m_text, at);
        m_askedFrom = at;
        return m_found;
    }

private:
    std::string_view m_text;
    std::size_t m_askedFrom = std::string_view::npos;
    std::size_t m_found = 0;
};

class BodyReader
{
public:
    BodyReader(std::string_view body, bool centred)
        : m_body(body), m_shapes(shapes(centred)), m_content(body), m_breaks(body),
          m_hasBreaks(firstLineBreak(body, 0) < body.size())
    {
    }

    std::optional<BodySpans> read()
    {
        markReadableStarts();
        if (!m_readable[0][0])
            return std::nullopt;
        return choosePresentAndShort();
    }

private:
    struct Opening
    {
        std::size_t contentStart;
        ColorValue color;
    };
    // The closing piece may end between these positions, both included.
    struct EndRange
    {
        std::size_t first;
        std::size_t last;
    };

    std::optional<Opening> openingAt(std::size_t part, std::size_t at) const
    {
        const PartShape& shape = m_shapes[part];
        std::string_view rest = m_body.substr(at);
        if (!rest.starts_with(shape.open))
            return std::nullopt;
        std::size_t start = at + shape.open.size();
        ColorValue color = 0;
        if (shape.coloured) {
            rest = m_body.substr(start);
            const auto value = rest.size() >= 6 ? htmlColor(rest.substr(0, 6)) : std::nullopt;
            if (!value || !rest.substr(6).starts_with(shape.afterColor))
                return std::nullopt;
            color = *value;
            start += 6 + shape.afterColor.size();
        }
        return Opening{start, color};
    }

    // The entry must hold something beyond blanks and control characters. A text block's entry
    // is some empty lines ("<p>") and then a line that starts with a blank, and holds no line
    // break.
    std::optional<EndRange> closingRange(std::size_t part, std::size_t contentStart)
    {
        const PartShape& shape = m_shapes[part];
        std::size_t textStart = contentStart;
        std::size_t lastEnd = m_body.size();
        if (shape.joined) {
            while (m_body.substr(textStart).starts_with(AdFrame::emptyLine))
                textStart += AdFrame::emptyLine.size();
            if (textStart >= m_body.size() || m_body[textStart] != ' ')
                return std::nullopt;
            // The composer writes none, so the body usually has none to look for.
            if (m_hasBreaks)
                lastEnd = m_breaks.from(contentStart);
        }
        const std::size_t firstContent = m_content.from(textStart);
        if (firstContent >= m_body.size())
            return std::nullopt;
        const std::size_t firstEnd = firstContent + 1;
        if (firstEnd > lastEnd)
            return std::nullopt;
        return EndRange{firstEnd + shape.close.size(), lastEnd + shape.close.size()};
    }

    // Ends of the part's closing piece after which the later parts can be read.
    std::vector<std::size_t> usableEnds(std::size_t part) const
    {
        const std::string& close = m_shapes[part].close;
        std::vector<std::size_t> ends;
        for (std::size_t at : occurrences(m_body, close)) {
            if (m_readable[part + 1][at + close.size()])
                ends.push_back(at + close.size());
        }
        return ends;
    }

    static std::optional<std::size_t> firstWithin(const std::vector<std::size_t>& ends,
                                                  EndRange range)
    {
        const auto it = std::lower_bound(ends.begin(), ends.end(), range.first);
        if (it == ends.end() || *it > range.last)
            return std::nullopt;
        return *it;
    }

    // m_readable[k][p]: the parts from k on can be read from body position p to the end.
    void markReadableStarts()
    {
        for (auto& row : m_readable)
            row.assign(m_body.size() + 1, false);
        m_readable[BodyPartCount][m_body.size()] = true;
        for (std::size_t part = BodyPartCount; part-- > 0;) {
            m_readable[part] = m_readable[part + 1];
            m_usableEnds[part] = usableEnds(part);
            resetSearches();
            for (std::size_t at : occurrences(m_body, m_shapes[part].open)) {
                const auto opening = openingAt(part, at);
                if (!opening)
                    continue;
                if (const auto range = closingRange(part, opening->contentStart);
                    range && firstWithin(m_usableEnds[part], *range))
                    m_readable[part][at] = true;
            }
        }
    }

    // Each part in turn is present where the rest can then still be read, and ends at the
    // first of its closing pieces that allows it.
    BodySpans choosePresentAndShort()
    {
        BodySpans spans;
        std::size_t at = 0;
        for (std::size_t part = 0; part < BodyPartCount; ++part) {
            resetSearches();
            const auto opening = openingAt(part, at);
            const auto range = opening ? closingRange(part, opening->contentStart) : std::nullopt;
            const auto end = range ? firstWithin(m_usableEnds[part], *range) : std::nullopt;
            if (!end)
                continue; // absent; the rest can be read from here
            spans[part] = {true, opening->contentStart, *end - m_shapes[part].close.size(),
                           opening->color};
            at = *end;
        }
        return spans;
    }

    void resetSearches()
    {
        m_content = ForwardSearch<firstContentByte>(m_body);
        m_breaks = ForwardSearch<firstLineBreak>(m_body);
    }

    std::string_view m_body;
    std::array<PartShape, BodyPartCount> m_shapes;
    ForwardSearch<firstContentByte> m_content;
    ForwardSearch<firstLineBreak> m_breaks;
    bool m_hasBreaks;
    std::array<std::vector<bool>, BodyPartCount + 1> m_readable;
    std::array<std::vector<std::size_t>, BodyPartCount> m_usableEnds;
};

} // namespace

std::optional<BodySpans> readBody(std::string_view body, bool centred)
{
    return BodyReader(body, centred).read();
}
