/*
 * Finds what a site would refuse or mangle in the markup of one entry, and appends a finding for
 * each such place. The text is read once into a list of tags and stray '<' offsets, and each rule
 * the profile turns on then walks that list. Every rule works through a FindingBound of its own:
 * it asks hasRoom() first, then either adds a full finding or calls skip() so that the place is
 * still counted. Offsets in tags, attributes and fixes all refer to the text as passed in, so list
 * and text must stay together.
 */
#include "core/listing/MarkupRules.h"

#include "core/common/AdText.h"
#include "core/common/WebAddress.h"
#include "core/listing/FindingBound.h"
#include "core/listing/HtmlTagScanner.h"
#include "core/listing/HtmlWidth.h"
#include "core/listing/WordsAround.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using HtmlWidth::cssWidth;
using HtmlWidth::pixels;

using Findings = std::vector<ListingFinding>;
using Severity = ListingFinding::Severity;

// Elements that run code, embed a plug-in or a frame, or take input: what marketplaces refuse.
// How much a fix takes out of each depends on what it holds.
enum class Removal {
    // The element with all it holds: code, fall-back content or a control's own text.
    Whole,
    // Only its tags: the seller's text inside a form stays.
    TagsOnly,
};

// A row of the table below: an element name and how much its fix may take out.
struct ActiveElement
{
    std::string_view name;
    Removal removal;
};

// The size must match the rows: a larger one would leave entries at the end with an empty name.
// The order has no effect on the lookup.
constexpr std::array<ActiveElement, 18> activeElements{{
    {"script", Removal::Whole},
    {"iframe", Removal::Whole},
    {"frame", Removal::Whole},
    {"frameset", Removal::Whole},
    {"embed", Removal::Whole},
    {"object", Removal::Whole},
    {"applet", Removal::Whole},
    {"form", Removal::TagsOnly},
    {"input", Removal::Whole},
    {"button", Removal::Whole},
    {"select", Removal::Whole},
    {"option", Removal::Whole},
    {"optgroup", Removal::Whole},
    {"textarea", Removal::Whole},
    {"datalist", Removal::Whole},
    {"keygen", Removal::Whole},
    {"output", Removal::Whole},
    {"fieldset", Removal::TagsOnly},
}};

// Null means the element is not active. Otherwise the pointer leads into the constant table and
// stays valid for the whole run.
const ActiveElement* activeElement(std::string_view name)
{
    const auto found = std::find_if(
        activeElements.begin(), activeElements.end(),
        [name](const ActiveElement& element) { return equalsIgnoringCase(element.name, name); });
    return found != activeElements.end() ? &*found : nullptr;
}

// The tags of a text, and for each opening tag the index of the tag that closes it, if any.
struct TagList
{
    std::vector<HtmlTag> tags;
    // Runs parallel to tags. It holds npos for closing tags, for elements that are not active and
    // for active ones that are never closed.
    std::vector<std::size_t> closer;
    // Offsets into the text, one for each '<' that starts no tag.
    std::vector<std::size_t> strayLessThans;
};

TagList readTags(std::string_view text)
{
    TagList list;
    HtmlTagScanner scanner(text);
    HtmlTag tag;
    // One stack of open tags for each name, in lower case, so elements that overlap wrongly still
    // find their partners: in "<form><select></form></select>" both are paired.
    std::map<std::string, std::vector<std::size_t>, std::less<>> open;
    while (scanner.next(tag)) {
        const std::size_t index = list.tags.size();
        list.tags.push_back(tag);
        list.closer.push_back(std::string::npos);
        // Only an active element's fix needs to know where it closes.
        if (!activeElement(tag.name))
            continue;
        std::vector<std::size_t>& stack = open[asciiLowerCase(tag.name)];
        if (!tag.closing) {
            // The index is kept rather than the tag, because closer is filled in by index once the
            // closing tag turns up.
            stack.push_back(index);
        } else if (!stack.empty()) {
            // A closing tag belongs to the innermost open one of its name. In
            // "<object><object></object>" tag 2 closes tag 1, and tag 0 keeps npos. A closing tag
            // with nothing open is passed over.
            list.closer[stack.back()] = index;
            stack.pop_back();
        }
    }
    list.strayLessThans = scanner.strayLessThans();
    return list;
}

// A change that replaces the half-open range from BEGIN to END with nothing. It also carries the
// text it takes out, which is why large removals cost memory.
TextChange removal(std::string_view text, std::size_t begin, std::size_t end)
{
    return {begin, end, std::string(text.substr(begin, end - begin)), {}};
}

// WHAT goes into the button's label as it is; the changes all belong to the one ENTRY.
ListingFix removeFix(const QString& what, AdEntry entry, std::vector<TextChange> changes)
{
    ListingFix fix;
    fix.kind = ListingFix::Kind::Remove;
    fix.label = QCoreApplication::translate("ListingCheck", "Remove %1").arg(what);
    fix.edit = {entry, std::move(changes)};
    return fix;
}

// Gives one spelling however the seller typed the name: "SCRIPT" shows as "<script>".
QString tagText(std::string_view name)
{
    return QStringLiteral("<%1>").arg(fromAdText(asciiLowerCase(name)));
}

// BUDGET is what the fixes may still copy of the text. Elements inside each other would each copy
// what they hold, and thousands of them would copy the text thousands of times; past the budget
// a finding comes without its fix.
void reportElement(const TagList& list, std::size_t index, const ActiveElement& element,
                   AdEntry entry, std::string_view text, std::size_t& budget,
                   FindingBound& findings)
{
    const HtmlTag& tag = list.tags[index];
    const std::size_t closer = list.closer[index];
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Without a closing tag there is no telling where the content ends, so just the opening tag
    // goes and the text after it stays.
    if (closer == std::string::npos)
        spans = {{tag.begin, tag.end}};
    else if (element.removal == Removal::Whole)
        spans = {{tag.begin, list.tags[closer].end}};
    else
        spans = {{tag.begin, tag.end}, {list.tags[closer].begin, list.tags[closer].end}};
    // Added up before anything is copied, so that an element over the budget costs no copy at all.
    // For "<form>Hi</form>" the spans are 0 to 6 and 8 to 15, which makes 13, and "Hi" stays.
    std::size_t copied = 0;
    for (const auto& [begin, end] : spans)
        copied += end - begin;
    const QString name = tagText(tag.name);
    std::optional<ListingFix> fix;
    if (copied <= budget) {
        // Charged only when a fix is made. With 200 to spend, elements of 90 and 80 leave 30: one
        // of 70 then gets no fix, but a later one of 20 still does.
        budget -= copied;
        std::vector<TextChange> changes;
        for (const auto& [begin, end] : spans)
            changes.push_back(removal(text, begin, end));
        fix = removeFix(name, entry, std::move(changes));
    }
    // The context is taken around the opening tag alone, even when the fix removes everything up
    // to the closing one.
    findings.add(
        {entry,
         QCoreApplication::translate(
             "ListingCheck", "%1 is active content (scripts, plug-ins, frames, forms), which "
                             "marketplaces refuse.")
             .arg(name),
         Severity::Fault, wordsAround(text, tag.begin, tag.end), std::move(fix)});
}

// For tags that are reported without regard to any content: the fix takes out this one tag, so it
// needs no share of the budget.
void reportTag(const HtmlTag& tag, const QString& message, AdEntry entry, std::string_view text,
               FindingBound& findings)
{
    findings.add({entry, message, Severity::Fault, wordsAround(text, tag.begin, tag.end),
                  removeFix(tagText(tag.name), entry, {removal(text, tag.begin, tag.end)})});
}

// The attribute with the blanks before it, so that taking it out leaves the tag as tidy as it was.
TextChange attributeRemoval(std::string_view text, const HtmlAttribute& attribute)
{
    // In <a href="x" onclick="y"> the attribute begins at 12 and the removal at 11, which leaves
    // <a href="x"> with no blank before the bracket.
    std::size_t begin = attribute.begin;
    while (begin > 0 && (text[begin - 1] == ' ' || text[begin - 1] == '\t' ||
                         text[begin - 1] == '\r' || text[begin - 1] == '\n'))
        --begin;
    return removal(text, begin, attribute.end);
}

// The fix removes the attribute and leaves its tag in place, so a link or picture keeps its other
// attributes.
void reportAttribute(const HtmlAttribute& attribute, const QString& message, AdEntry entry,
                     std::string_view text, FindingBound& findings)
{
    findings.add({entry, message, Severity::Fault,
                  wordsAround(text, attribute.begin, attribute.end),
                  removeFix(fromAdText(asciiLowerCase(attribute.name)), entry,
                            {attributeRemoval(text, attribute)})});
}

// An address as a browser reads it to find its scheme: references decoded, tabs and line breaks
// dropped, blanks and control characters before it ignored.
std::string schemeView(std::string_view value)
{
    // Decoding has to come first: in "java&#9;script:" the tab is still written as a reference,
    // and dropping tabs before decoding would miss it.
    std::string decoded = decodeAttributeValue(value);
    std::erase_if(decoded, [](char ch) { return ch == '\t' || ch == '\n' || ch == '\r'; });
    // The cast matters where char is signed: bytes of UTF-8 text above 0x7F would be negative
    // there and be dropped as if they were blanks.
    const auto start = std::find_if(decoded.begin(), decoded.end(),
                                    [](char ch) { return static_cast<unsigned char>(ch) > 0x20; });
    // A value of nothing but blanks has no start, so all of it goes and the result is empty.
    decoded.erase(decoded.begin(), start);
    return decoded;
}

// The colon is part of the match, so a relative address such as "javascript.html" is not taken for
// a script.
bool isScriptAddress(std::string_view value)
{
    const std::string address = schemeView(value);
    return startsWithIgnoringCase(address, "javascript:") ||
           startsWithIgnoringCase(address, "vbscript:");
}

// onclick, onload, onmouseover...: every event attribute starts with "on".
bool isEventAttribute(std::string_view name)
{
    // More than two characters, so a bare "on" does not count, and letters alone, so "on-click"
    // does not either. "ONCLICK" does.
    return name.size() > 2 && startsWithIgnoringCase(name, "on") &&
           std::all_of(name.begin(), name.end(), [](char ch) {
               return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
           });
}

// The value goes through schemeView so that a keyword with leading blanks or written with
// references is still recognised. A meta tag without http-equiv gives a null attribute, which is
// tested before it is read.
bool isRefresh(const HtmlTag& tag)
{
    const HtmlAttribute* equiv = tag.attribute("http-equiv");
    return equalsIgnoringCase(tag.name, "meta") && equiv &&
           equalsIgnoringCase(schemeView(equiv->value), "refresh");
}

// Must accept the same attributes as the two branches at the end of checkActiveContent, or the
// count of skipped findings would differ from what would have been reported.
bool isActiveAttribute(const HtmlAttribute& attribute)
{
    return isEventAttribute(attribute.name) || ((equalsIgnoringCase(attribute.name, "href") ||
                                                 equalsIgnoringCase(attribute.name, "src")) &&
                                                isScriptAddress(attribute.value));
}

// Past the bound, what checkActiveContent would say of TAG is only counted.
void countActiveContent(const HtmlTag& tag, FindingBound& findings)
{
    // Such a tag counts once, whatever its attributes, because checkActiveContent also gives it
    // one finding and goes on to the next tag.
    if (activeElement(tag.name) || isRefresh(tag) || equalsIgnoringCase(tag.name, "base")) {
        findings.skip();
        return;
    }
    for (const HtmlAttribute& attribute : tag.attributes)
        if (isActiveAttribute(attribute))
            findings.skip();
}

// Gives each opening tag either one finding for the tag itself or one for each active attribute.
// Elements within a removed element are reported too: "<select><option>A</option></select>" makes
// two findings whose fixes overlap.
void checkActiveContent(const TagList& list, AdEntry entry, std::string_view text,
                        FindingBound& findings)
{
    // Elements side by side copy the text once at most; twice leaves room for some nesting.
    std::size_t budget = 2 * text.size();
    // Goes by index because reportElement looks up the closing tag under the same index.
    for (std::size_t i = 0; i < list.tags.size(); ++i) {
        const HtmlTag& tag = list.tags[i];
        if (tag.closing)
            continue;
        if (!findings.hasRoom()) {
            countActiveContent(tag, findings);
            continue;
        }
        if (const ActiveElement* element = activeElement(tag.name)) {
            reportElement(list, i, *element, entry, text, budget, findings);
            // The attributes are not looked at as well: taking out the tag takes them along.
            continue;
        }
        if (isRefresh(tag)) {
            reportTag(tag,
                      QCoreApplication::translate(
                          "ListingCheck",
                          "<meta http-equiv=\"refresh\"> sends the buyer to another page, which "
                          "marketplaces refuse."),
                      entry, text, findings);
            continue;
        }
        if (equalsIgnoringCase(tag.name, "base")) {
            reportTag(tag,
                      QCoreApplication::translate(
                          "ListingCheck",
                          "<base> changes where every link of the page leads, which marketplaces "
                          "refuse."),
                      entry, text, findings);
            continue;
        }
        for (const HtmlAttribute& attribute : tag.attributes) {
            // Asked again for each attribute, since a single tag can carry enough of them to use
            // up the room that was there when the tag was reached.
            if (!findings.hasRoom()) {
                if (isActiveAttribute(attribute))
                    findings.skip();
                continue;
            }
            // A function rather than a value, so the name is converted only for an attribute that
            // is reported.
            const auto name = [&attribute] { return fromAdText(asciiLowerCase(attribute.name)); };
            if (isEventAttribute(attribute.name))
                reportAttribute(attribute,
                                QCoreApplication::translate(
                                    "ListingCheck",
                                    "The attribute %1 runs a script, which marketplaces refuse.")
                                    .arg(name()),
                                entry, text, findings);
            else if ((equalsIgnoringCase(attribute.name, "href") ||
                      equalsIgnoringCase(attribute.name, "src")) &&
                     isScriptAddress(attribute.value))
                reportAttribute(
                    attribute,
                    QCoreApplication::translate(
                        "ListingCheck", "%1 gives a script address, which marketplaces refuse.")
                        .arg(name()),
                    entry, text, findings);
        }
    }
}

void checkLinks(const ListingProfile& profile, const TagList& list, AdEntry entry,
                std::string_view text, FindingBound& findings)
{
    for (const HtmlTag& tag : list.tags) {
        // Any element with an href is checked, not just <a>; closing tags are passed over.
        const HtmlAttribute* href = tag.closing ? nullptr : tag.attribute("href");
        if (!href)
            continue;
        // Judged as a browser would read it, and the message shows this decoded form, while the
        // context shows what the seller typed.
        const std::string address = schemeView(href->value);
        if (addressKind(address) != AddressKind::Plain)
            continue;
        if (!findings.hasRoom())
            findings.skip();
        else
            findings.add(
                {entry,
                 QCoreApplication::translate(
                     "ListingCheck", "The link “%1” starts with http://: %2 takes only https "
                                     "links.")
                     .arg(fromAdText(address), profile.displayName()),
                 Severity::Fault, wordsAround(text, href->begin, href->end)});
    }
}

// Whole numbers come without decimals and others with one, in the form of the reader's locale: 800
// stays 800, and 812.5 keeps its half.
QString pixelText(double value)
{
    return QLocale().toString(value, 'f', value == static_cast<long long>(value) ? 0 : 1);
}

void checkWidths(const ListingProfile& profile, const TagList& list, AdEntry entry,
                 std::string_view text, FindingBound& findings)
{
    // Shared by both ways of giving a width; the context is taken around the attribute, not the
    // whole tag.
    const auto report = [&](const HtmlTag& tag, const HtmlAttribute& attribute, double width) {
        if (!findings.hasRoom()) {
            findings.skip();
            return;
        }
        findings.add({entry,
                      QCoreApplication::translate(
                          "ListingCheck", "%1 is %2 pixels wide: %3 asks for at most %4 pixels.")
                          .arg(tagText(tag.name), pixelText(width), profile.displayName(),
                               QLocale().toString(profile.maxWidth)),
                      Severity::Fault, wordsAround(text, attribute.begin, attribute.end)});
    };
    for (const HtmlTag& tag : list.tags) {
        if (tag.closing)
            continue;
        for (const HtmlAttribute& attribute : tag.attributes) {
            // Starts empty for each attribute, so no width carries over to the next. A tag whose
            // width and style are both too wide gives two findings.
            std::optional<double> width;
            if (equalsIgnoringCase(attribute.name, "width"))
                width = pixels(decodeAttributeValue(attribute.value), false);
            else if (equalsIgnoringCase(attribute.name, "style"))
                width = cssWidth(decodeAttributeValue(attribute.value));
            // The limit itself is allowed: with a maxWidth of 700, 700 passes and 700.5 is
            // reported. A value that yields no width is passed over.
            if (width && *width > profile.maxWidth)
                report(tag, attribute, *width);
        }
    }
}

// The one rule here that works from offsets instead of tags, and the one whose findings are notes.
void checkLessThans(const TagList& list, AdEntry entry, std::string_view text,
                    FindingBound& findings)
{
    for (const std::size_t at : list.strayLessThans) {
        if (!findings.hasRoom()) {
            findings.skip();
            continue;
        }
        ListingFix fix;
        fix.kind = ListingFix::Kind::EscapeLessThan;
        fix.label = QCoreApplication::translate("ListingCheck", "Write &lt;");
        // Replaces a single character: in "3 < 4" the offset is 2, and the range 2 to 3 becomes
        // "&lt;", giving "3 &lt; 4".
        fix.edit = {entry, {{at, at + 1, "<", "&lt;"}}};
        findings.add(
            {entry,
             QCoreApplication::translate(
                 "ListingCheck", "A “<” starts no tag: browsers show it, but some sites refuse it "
                                 "as invalid HTML."),
             Severity::Note, wordsAround(text, at, at + 1), std::move(fix)});
    }
}

} // namespace

// Appends to FINDINGS and leaves what is already there. Faults are added before notes, in a fixed
// order of rules.
void checkMarkup(const ListingProfile& profile, AdEntry entry, std::string_view text,
                 Findings& findings)
{
    const bool active = profile.has(ListingRule::ActiveContent);
    const bool links = profile.has(ListingRule::PlainLink);
    const bool widths = profile.has(ListingRule::ElementWidth);
    const bool lessThans = profile.has(ListingRule::StrayLessThan);
    // Every rule here needs a '<', be it of a tag or a stray one, so plain text is done without a
    // scan.
    if (!(active || links || widths || lessThans) || text.find('<') == std::string_view::npos)
        return;
    // Read once and shared by all the rules, which only look at it.
    const TagList list = readTags(text);
    // Each rule is bounded on its own, so that a flood of one kind hides none of another.
    const auto bounded = [&](Severity severity, const auto& check) {
        // finish() has to come after the check, when all that was added or skipped is known. The
        // severity given here matches that of the findings the check adds.
        FindingBound bound(findings, entry, severity);
        check(bound);
        bound.finish();
    };
    if (active)
        bounded(Severity::Fault,
                [&](FindingBound& bound) { checkActiveContent(list, entry, text, bound); });
    if (links)
        bounded(Severity::Fault,
                [&](FindingBound& bound) { checkLinks(profile, list, entry, text, bound); });
    if (widths)
        bounded(Severity::Fault,
                [&](FindingBound& bound) { checkWidths(profile, list, entry, text, bound); });
    if (lessThans)
        bounded(Severity::Note,
                [&](FindingBound& bound) { checkLessThans(list, entry, text, bound); });
}
