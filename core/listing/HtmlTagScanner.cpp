/*
 * Splits HTML into tags in one forward pass. next() looks for a '<' from m_position and decides by
 * what follows it whether to skip markup, note a stray '<' or read a tag; readTag() and
 * readAttribute() then fill the caller's HtmlTag with views and offsets. Markup or a tag that
 * never ends sets m_position to the end, so later calls return false as well. Since names and
 * values are views, the scanned text must outlive them. Values stay encoded until
 * decodeAttributeValue() is called on them.
 */
#include "core/listing/HtmlTagScanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

bool isAsciiLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f';
}

std::size_t skipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// Ends tag and attribute names alike. Gives AT back when a stop character already stands there, so
// the caller must step over it to get on.
std::size_t nameEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && !isBlank(text[at]) && text[at] != '>' && text[at] != '/' &&
           text[at] != '=')
        ++at;
    return at;
}

// The names include the semicolon, so "&amp" without one stays as written.
const std::array<std::pair<std::string_view, char>, 5> namedReferences = {{
    {"amp;", '&'},
    {"lt;", '<'},
    {"gt;", '>'},
    {"quot;", '"'},
    {"apos;", '\''},
}};

// The character a reference after '&' stands for and the length of the reference, or none.
std::pair<char, std::size_t> characterReference(std::string_view rest)
{
    for (const auto& [name, ch] : namedReferences) {
        if (startsWithIgnoringCase(rest, name))
            return {ch, name.size()};
    }
    if (rest.size() < 3 || rest[0] != '#')
        return {0, 0};
    const bool hex = rest[1] == 'x' || rest[1] == 'X';
    const std::size_t digits = hex ? 2 : 1;
    const std::size_t semicolon = rest.find(';', digits);
    if (semicolon == std::string_view::npos || semicolon == digits)
        return {0, 0};
    unsigned code = 0;
    const char* first = rest.data() + digits;
    const char* last = rest.data() + semicolon;
    const auto [stop, error] = std::from_chars(first, last, code, hex ? 16 : 10);
    // Everything up to the semicolon must be digits: "#65;" gives 'A' and length 4, while "#6x;",
    // a number too large for unsigned, zero and codes from 128 up give length 0, which means none.
    if (error != std::errc() || stop != last || code == 0 || code >= 128)
        return {0, 0};
    return {static_cast<char>(code), semicolon + 1};
}

} // namespace

std::string decodeAttributeValue(std::string_view value)
{
    std::string decoded;
    decoded.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '&') {
            const auto [ch, length] = characterReference(value.substr(i + 1));
            if (length > 0) {
                decoded += ch;
                // LENGTH leaves out the '&' itself, which the loop's own ++i makes up for. The
                // result is not decoded again: "&amp;lt;" becomes "&lt;".
                i += length;
                continue;
            }
        }
        decoded += value[i];
    }
    return decoded;
}

const HtmlAttribute* HtmlTag::attribute(std::string_view wanted) const
{
    for (const HtmlAttribute& attribute : attributes) {
        if (equalsIgnoringCase(attribute.name, wanted))
            return &attribute;
    }
    return nullptr;
}

bool HtmlTagScanner::next(HtmlTag& tag)
{
    while (m_position < m_html.size()) {
        const std::size_t lessThan = m_html.find('<', m_position);
        if (lessThan == std::string_view::npos)
            break;
        // A '<' as the last character can start nothing, and reading the one after it would run
        // past the end.
        if (lessThan + 1 >= m_html.size()) {
            m_strayLessThans.push_back(lessThan);
            break;
        }
        const char after = m_html[lessThan + 1];
        if (after == '!' || after == '?') {
            if (!skipMarkup(lessThan))
                break;
            continue;
        }
        const bool closing = after == '/';
        const std::size_t nameStart = lessThan + (closing ? 2 : 1);
        if (nameStart >= m_html.size() || !isAsciiLetter(m_html[nameStart])) {
            // Text such as "5 < 6": not a tag.
            m_strayLessThans.push_back(lessThan);
            m_position = lessThan + 1;
            continue;
        }
        if (!readTag(lessThan, tag))
            break;
        // The opening tag is still returned; only the text after it is passed over, so the next
        // call finds the closing tag.
        if (!tag.closing &&
            (equalsIgnoringCase(tag.name, "script") || equalsIgnoringCase(tag.name, "style")))
            skipRawText(tag.name);
        return true;
    }
    // Reached by each break above, so a walk that has ended stays ended.
    m_position = m_html.size();
    return false;
}

// Comments end at "-->", declarations and processing instructions at the next '>'.
bool HtmlTagScanner::skipMarkup(std::size_t lessThan)
{
    const bool comment = m_html.substr(lessThan, 4) == "<!--";
    const std::size_t end =
        comment ? m_html.find("-->", lessThan + 4) : m_html.find('>', lessThan + 2);
    if (end == std::string_view::npos)
        return false;
    m_position = end + (comment ? 3 : 1);
    return true;
}

bool HtmlTagScanner::readTag(std::size_t lessThan, HtmlTag& tag)
{
    tag.closing = m_html[lessThan + 1] == '/';
    tag.begin = lessThan;
    tag.attributes.clear();
    const std::size_t nameStart = lessThan + (tag.closing ? 2 : 1);
    std::size_t at = nameEnd(m_html, nameStart);
    tag.name = m_html.substr(nameStart, at - nameStart);
    while (true) {
        at = skipBlanks(m_html, at);
        if (at >= m_html.size())
            return false;
        if (m_html[at] == '>') {
            tag.end = at + 1;
            m_position = tag.end;
            return true;
        }
        // Skipping these also makes sure that readAttribute() starts on a character that belongs
        // to a name and so moves on. In "<br/>" the slash is dropped and '>' ends the tag.
        if (m_html[at] == '/' || m_html[at] == '=') {
            ++at;
            continue;
        }
        at = readAttribute(at, tag);
        if (at == std::string_view::npos)
            return false;
    }
}

// Reads NAME, NAME=VALUE, NAME="VALUE" or NAME='VALUE' at AT; returns where reading goes on, or
// npos when a quoted value never ends.
std::size_t HtmlTagScanner::readAttribute(std::size_t at, HtmlTag& tag) const
{
    HtmlAttribute attribute;
    attribute.begin = at;
    const std::size_t end = nameEnd(m_html, at);
    attribute.name = m_html.substr(at, end - at);
    attribute.end = end;
    at = skipBlanks(m_html, end);
    if (at >= m_html.size() || m_html[at] != '=') {
        // No '=' follows, so the value is empty. AT already stands past the blanks, on the next
        // attribute in "alt src=x".
        attribute.valueOffset = at;
        tag.attributes.push_back(attribute);
        return at;
    }
    at = skipBlanks(m_html, at + 1);
    if (at < m_html.size() && (m_html[at] == '"' || m_html[at] == '\'')) {
        // The closing quote must match the opening one, so '>' and the other kind of quote may
        // stand in the value. In "<a b='c'>" valueOffset is 6 and end is 8.
        const std::size_t close = m_html.find(m_html[at], at + 1);
        if (close == std::string_view::npos)
            return std::string_view::npos;
        attribute.valueOffset = at + 1;
        attribute.value = m_html.substr(at + 1, close - at - 1);
        attribute.end = close + 1;
        tag.attributes.push_back(attribute);
        return close + 1;
    }
    std::size_t valueEnd = at;
    // A slash does not end a bare value, so "src=a/b.jpg" stays whole and "src=a/>" gives "a/".
    while (valueEnd < m_html.size() && !isBlank(m_html[valueEnd]) && m_html[valueEnd] != '>')
        ++valueEnd;
    attribute.valueOffset = at;
    attribute.value = m_html.substr(at, valueEnd - at);
    attribute.end = valueEnd;
    tag.attributes.push_back(attribute);
    return valueEnd;
}

// Script and style hold text, not tags, up to their own closing tag.
void HtmlTagScanner::skipRawText(std::string_view name)
{
    std::size_t from = m_position;
    while (true) {
        const std::size_t close = m_html.find("</", from);
        if (close == std::string_view::npos) {
            m_position = m_html.size();
            return;
        }
        // The name must not run on into a letter or digit: "</scripts>" does not end a script.
        const std::size_t after = close + 2 + name.size();
        if (startsWithIgnoringCase(m_html.substr(close + 2), name) &&
            (after >= m_html.size() ||
             !(isAsciiLetter(m_html[after]) || isAsciiDigit(m_html[after])))) {
            m_position = close;
            return;
        }
        from = close + 2;
    }
}
