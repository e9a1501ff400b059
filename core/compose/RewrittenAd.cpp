/*
 * Walks an HTML text once from front to back and rebuilds it in one spelling, keeping beside each
 * output byte a flag for whether it was altered. undoRewriting() runs an Undoer, which at each
 * position tries a run of blanks, then a tag, then a character reference, and last a plain byte.
 * Tags go through TagReader, which gives back either a complete Tag or nothing, so a "<" that
 * starts no tag ends up as text. Removed blanks leave no byte of their own; a pending flag carries
 * their mark to the next byte written.
 */
#include "core/compose/RewrittenAd.h"

#include "core/common/AsciiCase.h"
#include "core/compose/CharacterReference.h"

#include <optional>

namespace {

// A tag longer than this is taken as text: it bounds the work per "<".
constexpr std::size_t longestTag = 4096;

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f';
}

bool isLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isNameChar(char ch)
{
    return isLetter(ch) || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == ':' ||
           ch == '.';
}

// What a reference decodes to is not scanned again: with "&amp;" read as "&", "&amp;lt;" gives
// "&lt;" and not "<".
std::string withReferencesDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (const auto reference = characterReferenceAt(text.substr(at))) {
            out += reference->character;
            at += reference->length;
        } else {
            out += text[at++];
        }
    }
    return out;
}

bool isHexColor(std::string_view value)
{
    if (value.size() != 6)
        return false;
    for (char ch : value) {
        if (!((ch >= '0' && ch <= '9') || (asciiLowered(ch) >= 'a' && asciiLowered(ch) <= 'f')))
            return false;
    }
    return true;
}

// NAME must already be in lower case. For "color", "#ff00aa" gives FF00AA, while a value that is
// not six hex digits, such as "red", falls through to the general rule.
std::string composerValue(std::string_view name, std::string_view raw)
{
    std::string value = withReferencesDecoded(raw);
    if (name == "color") {
        std::string_view digits(value);
        if (digits.starts_with('#'))
            digits.remove_prefix(1);
        if (isHexColor(digits)) {
            std::string upper(digits);
            for (char& ch : upper)
                ch = ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 'a' + 'A') : ch;
            return upper;
        }
    }
    // Without quotes an empty value would vanish, and a blank or ">" would end the value early.
    if (value.empty() || value.find_first_of(" \t\r\n\f>\"") != std::string::npos)
        return '"' + value + '"';
    return value;
}

struct Tag
{
    // Input bytes consumed, not the size of the spelling: "<BR />" has length 6 and the spelling
    // "<br>".
    std::size_t length;
    std::string spelling;
    // Per byte of the spelling: whether it differs from what stood there. A value that only lost
    // its quotes is the same value.
    std::vector<bool> changed;
};

// A tag at the start of HTML in the composer's spelling, or none when "<" starts no tag.
class TagReader
{
public:
    explicit TagReader(std::string_view html) : m_html(html.substr(0, longestTag)) {}

    // Expects "<" as the first byte, which tagAt() has checked. The output only grows, so a reader
    // serves for one call.
    std::optional<Tag> read()
    {
        m_at = 1;
        add("<", false);
        if (peek() == '/') {
            add("/", false);
            ++m_at;
        }
        const std::string_view name = nameHere();
        if (name.empty() || !isLetter(name[0]))
            return std::nullopt;
        // One changed letter marks the whole name: "<Br>" marks both "b" and "r".
        add(asciiLowerCase(name), asciiLowerCase(name) != name);
        while (true) {
            const std::size_t blanksFrom = m_at;
            const bool spaced = skipBlanks();
            // Blanks before ">" are dropped, and the ">" takes their mark.
            if (peek() == '>')
                return finish(spaced);
            if (peek() == '/' && m_at + 1 < m_html.size() && m_html[m_at + 1] == '>') {
                ++m_at; // "<br/>" is "<br>"
                return finish(true);
            }
            // Attributes must be set apart by a blank; without one this is no tag.
            if (!spaced)
                return std::nullopt;
            // A run of blanks shrinks to one space, unmarked only if it was exactly that; a single
            // tab is marked.
            add(" ", m_at - blanksFrom != 1 || m_html[blanksFrom] != ' ');
            if (!attribute())
                return std::nullopt;
        }
    }

private:
    // The NUL given at the end matches none of the characters tested for, so a tag cut off by the
    // end or by the length limit is refused.
    char peek() const { return m_at < m_html.size() ? m_html[m_at] : '\0'; }

    bool skipBlanks()
    {
        const std::size_t from = m_at;
        while (m_at < m_html.size() && isBlank(m_html[m_at]))
            ++m_at;
        return m_at > from;
    }

    std::string_view nameHere()
    {
        const std::size_t from = m_at;
        while (m_at < m_html.size() && isNameChar(m_html[m_at]))
            ++m_at;
        return m_html.substr(from, m_at - from);
    }

    bool attribute()
    {
        const std::string_view typed = nameHere();
        const std::string name = asciiLowerCase(typed);
        if (name.empty() || !isLetter(name[0]))
            return false;
        add(name, name != typed);
        const std::size_t beforeBlanks = m_at;
        const bool blankBefore = skipBlanks();
        if (peek() != '=') {
            // Gives the blanks back after an attribute without a value. In "<td nowrap
            // align=left>" read() must still find the blank before "align", or it would refuse the
            // tag.
            m_at = beforeBlanks;
            return true;
        }
        ++m_at;
        const bool blankAfter = skipBlanks();
        const bool quoted = peek() == '"' || peek() == '\'';
        const auto value = valueHere();
        if (!value)
            return false;
        const std::string spelled = composerValue(name, *value);
        // The "=" takes the mark for blanks around it and for quotes, even kept ones: size="3"
        // becomes size=3 with only the "=" marked.
        add("=", blankBefore || blankAfter || quoted);
        add(spelled, spelled != *value && spelled != '"' + std::string(*value) + '"');
        return true;
    }

    void add(std::string_view text, bool changed)
    {
        m_out += text;
        m_changed.insert(m_changed.end(), text.size(), changed);
    }

    // The raw value without its quotes. A quote that never closes, or nothing at all after "=",
    // gives none and so no tag.
    std::optional<std::string_view> valueHere()
    {
        const char quote = peek();
        if (quote == '"' || quote == '\'') {
            const std::size_t close = m_html.find(quote, m_at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            const std::string_view value = m_html.substr(m_at + 1, close - m_at - 1);
            m_at = close + 1;
            return value;
        }
        const std::size_t from = m_at;
        // Stopping at "<" makes read() refuse the tag, as neither a blank nor ">" follows the
        // value.
        while (m_at < m_html.size() && !isBlank(m_html[m_at]) && m_html[m_at] != '>' &&
               m_html[m_at] != '<')
            ++m_at;
        if (m_at == from)
            return std::nullopt;
        return m_html.substr(from, m_at - from);
    }

    std::optional<Tag> finish(bool changedEnd)
    {
        ++m_at;
        add(">", changedEnd);
        return Tag{m_at, m_out, m_changed};
    }

    std::string_view m_html;
    std::size_t m_at = 0;
    std::string m_out;
    std::vector<bool> m_changed;
};

std::optional<Tag> tagAt(std::string_view html)
{
    if (!html.starts_with('<'))
        return std::nullopt;
    return TagReader(html).read();
}

// Each step consumes at least one byte of input and leaves two facts for the next: whether a tag
// was just written, and whether something was removed since the last output.
class Undoer
{
public:
    Undoer(std::string_view html, bool dropBlanksBetweenTags)
        : m_html(html), m_dropBlanks(dropBlanksBetweenTags)
    {
        m_ad.text.reserve(html.size());
        m_ad.changed.reserve(html.size());
    }

    RewrittenAd run()
    {
        while (m_at < m_html.size()) {
            if (isBlank(m_html[m_at]))
                blanks();
            else if (const auto tag = tagAt(m_html.substr(m_at)))
                putTag(*tag);
            else if (const auto reference = characterReferenceAt(m_html.substr(m_at)))
                put(reference->character, reference->length);
            else
                put(m_html.substr(m_at, 1), 1);
        }
        // The result is moved out, so run() serves for one call.
        return std::move(m_ad);
    }

private:
    void putTag(const Tag& tag)
    {
        m_ad.text += tag.spelling;
        m_ad.changed.insert(m_ad.changed.end(), tag.changed.begin(), tag.changed.end());
        // Marks the first byte of this tag, its "<", for the blanks removed before it.
        if (m_removedBefore)
            m_ad.changed[m_ad.changed.size() - tag.changed.size()] = true;
        m_removedBefore = false;
        m_afterTag = true;
        m_at += tag.length;
    }

    // Writes SPELLING for the next LENGTH bytes of the input.
    void put(std::string_view spelling, std::size_t length)
    {
        // One answer covers the whole piece: a reference that decodes to several bytes marks each
        // of them.
        const bool changed = m_removedBefore || spelling != m_html.substr(m_at, length);
        m_removedBefore = false;
        m_ad.text += spelling;
        m_ad.changed.insert(m_ad.changed.end(), spelling.size(), changed);
        // A one-byte piece never counts as a tag, so a lone ">" in the text clears the flag.
        m_afterTag = spelling.size() > 1 && spelling.front() == '<' && spelling.back() == '>';
        m_at += length;
    }

    // Takes the whole run at once, since what follows it decides: "a\r\n  b" becomes "a b", but
    // "a\n<b>" becomes "a<b>" with the "<" marked.
    void blanks()
    {
        std::size_t end = m_at;
        bool lineBreak = false;
        while (end < m_html.size() && isBlank(m_html[end])) {
            lineBreak = lineBreak || m_html[end] == '\r' || m_html[end] == '\n';
            ++end;
        }
        const std::string_view run = m_html.substr(m_at, end - m_at);
        const bool beforeTag = tagAt(m_html.substr(end)).has_value();
        if (lineBreak && beforeTag) {
            skip(run.size());
        } else if (lineBreak) {
            put(" ", run.size());
        } else if (m_dropBlanks && beforeTag && m_afterTag) {
            skip(run.size());
        } else {
            put(run, run.size());
        }
    }

    // Called only when a tag follows the run, so there is always a next byte to take the mark.
    void skip(std::size_t length)
    {
        m_at += length;
        m_removedBefore = true;
    }

    std::string_view m_html;
    bool m_dropBlanks;
    std::size_t m_at = 0;
    bool m_afterTag = false;
    bool m_removedBefore = false;
    RewrittenAd m_ad;
};

} // namespace

RewrittenAd undoRewriting(std::string_view html, bool dropBlanksBetweenTags)
{
    return Undoer(html, dropBlanksBetweenTags).run();
}
