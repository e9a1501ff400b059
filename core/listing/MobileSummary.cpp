/*
 * Checks that a listing's description holds a short schema.org summary for phones, and builds one
 * from its first sentences when it does not. checkMobileSummary asks findSummary, which walks the
 * tags to the marked div and span and hands its scanner on to readSummary for measuring. Without a
 * summary, firstSentences reduces the description to plain text and keeps the whole sentences that
 * fit, and mobileSummaryMarkup wraps them for the offered fix. Lengths shown to the seller count
 * UTF-8 characters, while offsets and plainText's limit count bytes.
 */
#include "core/listing/MobileSummary.h"

#include "core/common/AdText.h"
#include "core/listing/HtmlTagScanner.h"
#include "core/listing/WordsAround.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Findings = std::vector<ListingFinding>;
using Severity = ListingFinding::Severity;

constexpr std::array<std::string_view, 4> summaryTags{"ul", "ol", "li", "br"};

bool allowedInSummary(std::string_view name)
{
    return std::any_of(summaryTags.begin(), summaryTags.end(), [name](std::string_view allowed) {
        return equalsIgnoringCase(name, allowed);
    });
}

bool attributeIs(const HtmlTag& tag, std::string_view name, std::string_view value)
{
    // A tag that lacks the attribute gives a null pointer here and so does not match.
    const HtmlAttribute* attribute = tag.attribute(name);
    return attribute && equalsIgnoringCase(decodeAttributeValue(attribute->value), value);
}

// Both attributes must fit: a div of type Product without a schema.org vocab is no summary box.
// The address passes as http or https, with or without the final slash, and letter case does not
// matter.
bool isSummaryBox(const HtmlTag& tag)
{
    if (tag.closing || !equalsIgnoringCase(tag.name, "div") ||
        !attributeIs(tag, "typeof", "Product"))
        return false;
    const HtmlAttribute* vocab = tag.attribute("vocab");
    if (!vocab)
        return false;
    const std::string address = decodeAttributeValue(vocab->value);
    return equalsIgnoringCase(address, "https://schema.org/") ||
           equalsIgnoringCase(address, "http://schema.org/") ||
           equalsIgnoringCase(address, "https://schema.org") ||
           equalsIgnoringCase(address, "http://schema.org");
}

bool isSummarySpan(const HtmlTag& tag)
{
    return !tag.closing && equalsIgnoringCase(tag.name, "span") &&
           attributeIs(tag, "property", "description");
}

// Characters, not bytes: in UTF-8 a byte 10xxxxxx continues a character.
std::size_t characters(std::string_view text)
{
    // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, which makes
    // one character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// What the summary's span holds: where it starts, its text's length, and the first tag that does
// not belong in it.
struct Summary
{
    std::size_t begin = 0;
    // Where the span's closing tag starts, or the text's size when the span is not closed.
    std::size_t end = 0;
    std::size_t textCharacters = 0;
    std::optional<HtmlTag> stranger;
};

// Reads the span that SCANNER has just passed, up to its closing tag (or the text's end).
Summary readSummary(std::string_view text, HtmlTagScanner& scanner, std::size_t begin)
{
    Summary summary;
    summary.begin = begin;
    summary.end = text.size();
    std::size_t textFrom = begin;
    // Counts the open spans, the summary's own being the first, so that the closing tag of a
    // nested span does not end the summary early.
    int spans = 1;
    HtmlTag tag;
    while (scanner.next(tag)) {
        // Adds only the stretch since the last tag: "Hi ", a tag, "you" and the closing span add 3
        // and 3 characters, 6 in all.
        summary.textCharacters += characters(text.substr(textFrom, tag.begin - textFrom));
        textFrom = tag.end;
        if (equalsIgnoringCase(tag.name, "span") && (tag.closing ? --spans : ++spans) == 0) {
            summary.end = tag.begin;
            return summary;
        }
        // A nested span gets here too, since only the closing tag that brings the count to 0
        // returns above, and it counts as a stranger. Later strangers do not replace the first.
        if (!allowedInSummary(tag.name) && !summary.stranger)
            summary.stranger = tag;
    }
    // The span was not closed, so the rest of the description counts as its text.
    summary.textCharacters += characters(text.substr(textFrom));
    return summary;
}

std::optional<Summary> findSummary(std::string_view description)
{
    HtmlTagScanner scanner(description);
    HtmlTag tag;
    // How deep inside the summary's div the walk is; 0 outside.
    int divs = 0;
    while (scanner.next(tag)) {
        // Outside a box only a fitting div matters; inside, divs are counted to know when the box
        // ends. A box that closes without a description span brings the count back to 0, and the
        // search goes on for a later one.
        if (divs == 0) {
            divs = isSummaryBox(tag) ? 1 : 0;
            continue;
        }
        if (equalsIgnoringCase(tag.name, "div"))
            divs += tag.closing ? -1 : 1;
        else if (isSummarySpan(tag))
            return readSummary(description, scanner, tag.end);
    }
    return std::nullopt;
}

// A mark inside a word ends nothing: in "3.50" the dot is followed by '5'. Testing for ' ' alone
// is enough because plainText has turned tabs and line breaks into blanks. AT must be below the
// text's size.
bool isSentenceEnd(std::string_view text, std::size_t at)
{
    const char ch = text[at];
    return (ch == '.' || ch == '!' || ch == '?') && (at + 1 == text.size() || text[at + 1] == ' ');
}

// Tags that may stand inside a word without parting it; in plainText a tag not listed here counts
// as a blank.
constexpr std::array<std::string_view, 20> inlineTags{
    "a", "abbr", "b",     "big",  "cite",   "code",   "em",  "font", "i",  "mark",
    "q", "s",    "small", "span", "strike", "strong", "sub", "sup",  "tt", "u"};

bool isInline(std::string_view name)
{
    return std::any_of(inlineTags.begin(), inlineTags.end(),
                       [name](std::string_view tag) { return equalsIgnoringCase(name, tag); });
}

// A stretch of text between tags without its comments: the scanner passes over them whole.
std::string withoutComments(std::string_view part)
{
    std::string text;
    std::size_t from = 0;
    for (std::size_t open = part.find("<!--"); open != std::string_view::npos;
         open = part.find("<!--", from)) {
        text.append(part.substr(from, open - from));
        // The search starts behind the opener's four bytes, so that its own dashes are not taken
        // for the end of the comment.
        const std::size_t close = part.find("-->", open + 4);
        // A comment that is not closed swallows the rest of the part.
        from = close == std::string_view::npos ? part.size() : close + 3;
    }
    text.append(part.substr(from));
    return text;
}

// The text a buyer reads, markup left out, blanks and line breaks as single blanks; tags that
// break the line count as a blank. Reading stops once the text is longer than ENOUGH bytes.
std::string plainText(std::string_view description, std::size_t enough)
{
    std::string text;
    const auto append = [&text, enough](std::string_view part) {
        for (const char ch : part) {
            if (text.size() > enough)
                return;
            // Without the cast, the bytes of non-ASCII characters would be negative where char is
            // signed, and would pass for blanks.
            const bool blank = static_cast<unsigned char>(ch) <= 0x20;
            // The test looks at what the text already ends with, so blanks also merge across tags
            // and separate calls, and none gets in at the start.
            if (blank && (text.empty() || text.back() == ' '))
                continue;
            text += blank ? ' ' : ch;
        }
    };
    HtmlTagScanner scanner(description);
    HtmlTag tag;
    std::size_t from = 0;
    bool inRawText = false;
    // Each round adds the text before a tag, then the blank the tag may stand for: "Big", a br,
    // "red  bi", a b and "ke" become "Big red bike".
    while (text.size() <= enough && scanner.next(tag)) {
        if (!inRawText)
            append(
                withoutComments(description.substr(from, std::min(tag.begin - from, 2 * enough))));
        if (!isInline(tag.name))
            append(" ");
        // What follows an opening script or style tag is code, not words for a buyer, so the
        // stretch up to the next tag is left out.
        inRawText = !tag.closing && (equalsIgnoringCase(tag.name, "script") ||
                                     equalsIgnoringCase(tag.name, "style"));
        from = tag.end;
    }
    if (!inRawText && text.size() <= enough)
        append(withoutComments(description.substr(from, 2 * enough)));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// TEXT cut after its last whole word within MAX_CHARACTERS characters.
std::string cutAfterWord(std::string_view text, std::size_t maxCharacters)
{
    std::size_t counted = 0;
    std::size_t at = 0;
    std::size_t lastBlank = std::string_view::npos;
    for (; at < text.size(); ++at) {
        // The loop stops at the first byte of the character over the limit, so AT does not split a
        // character. "red bicycle" with a limit of 6 stops at the 'c', and the last blank, at 3,
        // leaves "red".
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && counted++ == maxCharacters)
            break;
        if (text[at] == ' ')
            lastBlank = at;
    }
    if (at == text.size())
        return std::string(text);
    // A first word longer than the limit offers no blank to cut at, so it is cut between two
    // characters.
    return std::string(text.substr(0, lastBlank != std::string_view::npos ? lastBlank : at));
}

} // namespace

std::string firstSentences(std::string_view description, std::size_t maxCharacters)
{
    // A character takes at most four bytes; one more than the limit tells whether all of it fits.
    const std::string text = plainText(description, 4 * (maxCharacters + 1));
    std::size_t taken = 0;
    std::size_t counted = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Leaves the count one above the limit when the text does not fit, which the test after
        // the loop relies on.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && ++counted > maxCharacters)
            break;
        // For "Nice bike. Runs well." and a limit of 12, taken becomes 10 at the first dot, and
        // the result is "Nice bike."
        if (isSentenceEnd(text, at))
            taken = at + 1;
    }
    // A text that fits is returned whole, even if its last words end in no full stop.
    if (counted <= maxCharacters)
        return text;
    if (taken == 0)
        return cutAfterWord(text, maxCharacters);
    return text.substr(0, taken);
}

std::string mobileSummaryMarkup(std::string_view text)
{
    std::string markup =
        R"(<div vocab="https://schema.org/" typeof="Product"><span property="description">)";
    // Only '<' is escaped. An '&' stays because plainText does not decode character references:
    // one copied from the description must not be escaped a second time.
    for (const char ch : text) {
        if (ch == '<')
            markup += "&lt;";
        else
            markup += ch;
    }
    markup += "</span></div>";
    return markup;
}

void checkMobileSummary(const ListingProfile& profile, std::string_view description,
                        Findings& findings)
{
    const std::optional<Summary> summary = findSummary(description);
    const QString limit = QLocale().toString(profile.maxSummaryCharacters);
    if (!summary) {
        ListingFinding finding{AdEntry::Description,
                               QCoreApplication::translate(
                                   "ListingCheck",
                                   "There is no mobile summary: phones show a summary of at most "
                                   "%1 characters, and without one %2 picks the text itself.")
                                   .arg(limit, profile.displayName()),
                               Severity::Note};
        const std::string sentences = firstSentences(description, profile.maxSummaryCharacters);
        // A description without readable words, say one of pictures only, gets the note but no
        // fix.
        if (!sentences.empty()) {
            ListingFix fix;
            fix.kind = ListingFix::Kind::AddSummary;
            fix.label = QCoreApplication::translate("ListingCheck", "Add a mobile summary");
            // The two zeros make this an insertion at the very start; the description's own text
            // stays as it is.
            fix.edit = {AdEntry::Description, {{0, 0, {}, mobileSummaryMarkup(sentences)}}};
            finding.fix = std::move(fix);
        }
        findings.push_back(std::move(finding));
        return;
    }
    // A summary of exactly the limit passes. This finding and the next are independent, so one
    // summary can raise both.
    if (summary->textCharacters > profile.maxSummaryCharacters)
        findings.push_back({AdEntry::Description,
                            QCoreApplication::translate(
                                "ListingCheck",
                                "The mobile summary is %1 characters long: phones show at most %2.")
                                .arg(QLocale().toString(summary->textCharacters), limit),
                            Severity::Fault,
                            wordsAround(description, summary->begin, summary->end)});
    if (summary->stranger)
        findings.push_back(
            {AdEntry::Description,
             QCoreApplication::translate(
                 "ListingCheck", "The mobile summary holds <%1>: only lists and line breaks may be "
                                 "in it.")
                 .arg(fromAdText(summary->stranger->name).toLower()),
             Severity::Fault,
             wordsAround(description, summary->stranger->begin, summary->stranger->end)});
}
