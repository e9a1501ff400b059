/*
 * Finds the words of a text with markup that a spelling check should look at, leaving out tags,
 * scripts, style sheets, entities, addresses and tokens with a digit. next() drives the work: it
 * asks markupEnd() at '<', entityEnd() at '&' and isAddress() at the start of a chunk, and hands
 * what is left to scanToken(). The caller passes the end of each word back as the next start, as
 * scanWords() does. The search caches last across those calls and pay off while positions grow.
 */
#include "spell/WordScanner.h"

#include <QChar>

#include <array>

namespace {

enum class CharKind : unsigned char { Other, Space, Letter, Digit, Joiner, Apostrophe };

constexpr std::array<CharKind, 128> asciiKinds()
{
    // Value-initialised entries are Other, the enum's first value, so only the characters set
    // below have another kind.
    std::array<CharKind, 128> kinds{};
    for (char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        kinds[static_cast<unsigned char>(c)] = CharKind::Space;
    for (int c = 'a'; c <= 'z'; ++c)
        kinds[c] = kinds[c - 'a' + 'A'] = CharKind::Letter;
    for (int c = '0'; c <= '9'; ++c)
        kinds[c] = CharKind::Digit;
    for (char c : {'-', '_', '.', '/'})
        kinds[static_cast<unsigned char>(c)] = CharKind::Joiner;
    kinds['\''] = CharKind::Apostrophe;
    return kinds;
}

constexpr std::array<CharKind, 128> kAsciiKinds = asciiKinds();

CharKind kindOfCodePoint(char32_t c)
{
    if (c == U'\u2019')
        return CharKind::Apostrophe;
    if (c == U'\u2010' || c == U'\u2011')
        return CharKind::Joiner;
    if (QChar::isSpace(c))
        return CharKind::Space;
    // Combining marks count as letters, so an accent written as a separate character does not
    // break its word in two.
    if (QChar::isLetter(c) || QChar::isMark(c))
        return CharKind::Letter;
    if (QChar::isNumber(c))
        return CharKind::Digit;
    return CharKind::Other;
}

// The kind of the character at `i`; `width` is 2 for a surrogate pair, else 1.
CharKind kindAt(QStringView text, qsizetype i, int& width)
{
    const char16_t c = text[i].unicode();
    width = 1;
    if (c < 128)
        return kAsciiKinds[c];
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        width = 2;
        return kindOfCodePoint(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
    }
    return kindOfCodePoint(c);
}

bool isWordChar(CharKind kind)
{
    return kind == CharKind::Letter || kind == CharKind::Digit;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlnum(char16_t c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A run of word characters with single joiners between them ("well-known", "MP3", "e.g").
struct Token
{
    qsizetype end = 0;
    qsizetype firstWordEnd = 0; // where the first joiner other than an apostrophe stands
    bool hasDigit = false;
};

// `start` must stand on a word character. In "don't-care" from 0 the apostrophe is passed over,
// the hyphen sets firstWordEnd to 5 and the end is 10.
Token scanToken(QStringView text, qsizetype start)
{
    Token token;
    token.firstWordEnd = -1;
    qsizetype i = start;
    const qsizetype size = text.size();
    while (i < size) {
        int width = 1;
        const CharKind kind = kindAt(text, i, width);
        if (isWordChar(kind)) {
            token.hasDigit = token.hasDigit || kind == CharKind::Digit;
            i += width;
            continue;
        }
        if (kind != CharKind::Joiner && kind != CharKind::Apostrophe)
            break;
        // A joiner belongs to the token only with a word character right after it, so the full
        // stop in "end." and the first hyphen of "a--b" end the token. Joiners and apostrophes are
        // one unit wide, so i + 1 is the next character.
        int nextWidth = 1;
        if (i + 1 >= size || !isWordChar(kindAt(text, i + 1, nextWidth)))
            break;
        if (kind == CharKind::Joiner && token.firstWordEnd < 0)
            token.firstWordEnd = i;
        i += width;
    }
    token.end = i;
    if (token.firstWordEnd < 0)
        token.firstWordEnd = i;
    return token;
}

} // namespace

qsizetype WordScanner::find(SearchCache& cache, QStringView needle, qsizetype from,
                            Qt::CaseSensitivity sensitivity) const
{
    // A cached answer holds from where its search began up to the match, or to the end of the text
    // if there was none. After a search from 10 that found 50, a call from 30 gets 50 at once,
    // while one from 60 or 5 searches again. So a cache must serve one needle only.
    const bool cacheAnswers =
        cache.from >= 0 && cache.from <= from && (cache.found < 0 || cache.found >= from);
    if (!cacheAnswers) {
        cache.from = from;
        cache.found = m_text.indexOf(needle, from, sensitivity);
    }
    return cache.found;
}

// The end of the tag, comment or script/style element that starts with the '<' at `at`;
// nothing when that '<' starts no markup ("price < 5").
std::optional<qsizetype> WordScanner::markupEnd(qsizetype at)
{
    const qsizetype size = m_text.size();
    if (at + 1 >= size)
        return std::nullopt;
    // An unclosed comment falls through and ends at the next '>' like a tag, since '!' is accepted
    // below.
    if (m_text.sliced(at).startsWith(u"<!--")) {
        const qsizetype close = find(m_commentClose, u"-->", at + 4);
        if (close >= 0)
            return close + 3;
    }
    const char16_t first = m_text[at + 1].unicode();
    if (!isAsciiLetter(first) && first != u'/' && first != u'!' && first != u'?')
        return std::nullopt;
    const qsizetype close = find(m_tagClose, u">", at + 1);
    if (close < 0)
        return std::nullopt;
    const qsizetype tagEnd = close + 1;

    qsizetype nameEnd = at + 1;
    // The name of a closing tag comes out empty here because of its '/', so "</script>" is passed
    // as a plain tag.
    while (nameEnd < size && isAsciiAlnum(m_text[nameEnd].unicode()))
        ++nameEnd;
    const QStringView name = m_text.sliced(at + 1, nameEnd - at - 1);
    // Code and style sheets are not prose: skip to their closing tag.
    SearchCache* cache = nullptr;
    QStringView closing;
    if (name.compare(u"script", Qt::CaseInsensitive) == 0) {
        cache = &m_scriptClose;
        closing = u"</script";
    } else if (name.compare(u"style", Qt::CaseInsensitive) == 0) {
        cache = &m_styleClose;
        closing = u"</style";
    }
    if (!cache)
        return tagEnd;
    // The result is the start of the closing tag, which next() then skips as a tag of its own;
    // with no closing tag the rest of the text is skipped.
    const qsizetype elementClose = find(*cache, closing, tagEnd, Qt::CaseInsensitive);
    return elementClose < 0 ? size : elementClose;
}

// The end of the character entity ("&amp;", "&#39;", "&#x2019;") that starts at `at`.
std::optional<qsizetype> WordScanner::entityEnd(qsizetype at) const
{
    constexpr qsizetype longestName = 32;
    const qsizetype size = m_text.size();
    qsizetype i = at + 1;
    qsizetype bodyStart = i;
    if (i < size && m_text[i] == u'#') {
        ++i;
        const bool hex = i < size && (m_text[i] == u'x' || m_text[i] == u'X');
        if (hex)
            ++i;
        bodyStart = i;
        while (i < size && i - bodyStart < 8 &&
               (hex ? isHexDigit(m_text[i].unicode()) : m_text[i].isDigit()))
            ++i;
    } else {
        if (i >= size || !isAsciiLetter(m_text[i].unicode()))
            return std::nullopt;
        while (i < size && i - bodyStart < longestName && isAsciiAlnum(m_text[i].unicode()))
            ++i;
    }
    // An empty body ("&#;") or no semicolon after it ("R&D") leaves the '&' an ordinary character.
    if (i == bodyStart || i >= size || m_text[i] != u';')
        return std::nullopt;
    return i + 1;
}

// A chunk is what stands between blanks and tags; an address is never more than one.
qsizetype WordScanner::chunkEnd(qsizetype at) const
{
    qsizetype i = at;
    while (i < m_text.size() && !m_text[i].isSpace() && m_text[i] != u'<')
        ++i;
    return i;
}

bool WordScanner::isAddress(qsizetype start, qsizetype end) const
{
    QStringView chunk = m_text.sliced(start, end - start);
    if (chunk.contains(u"://") || chunk.contains(u'@'))
        return true;
    while (!chunk.isEmpty() && !chunk.front().isLetterOrNumber())
        chunk = chunk.sliced(1);
    return chunk.startsWith(u"www.", Qt::CaseInsensitive);
}

std::optional<WordSpan> WordScanner::next(qsizetype from)
{
    const qsizetype size = m_text.size();
    // A call that resumes inside a chunk must not take its remainder for a new one; the character
    // before `from` tells.
    bool atChunkStart = from == 0 || m_text[from - 1].isSpace() || m_text[from - 1] == u'>';
    qsizetype i = from;
    while (i < size) {
        const char16_t c = m_text[i].unicode();
        if (c == u'<') {
            if (const auto end = markupEnd(i)) {
                i = *end;
                atChunkStart = true;
                continue;
            }
        } else if (c == u'&') {
            if (const auto end = entityEnd(i)) {
                i = *end;
                continue;
            }
        }
        int width = 1;
        const CharKind kind = kindAt(m_text, i, width);
        if (kind == CharKind::Space) {
            ++i;
            atChunkStart = true;
            continue;
        }
        if (atChunkStart) {
            // Cleared before the test, so a chunk is searched for an address once and not again at
            // each of its characters.
            atChunkStart = false;
            const qsizetype end = chunkEnd(i);
            if (isAddress(i, end)) {
                i = end;
                continue;
            }
        }
        if (isWordChar(kind)) {
            const Token token = scanToken(m_text, i);
            // A digit anywhere in the token drops all of it, so "player-2" gives no word.
            // Otherwise only the first part is returned: "well-known" gives "well", and the next
            // call, from the hyphen, gives "known".
            if (!token.hasDigit)
                return WordSpan{i, token.firstWordEnd - i};
            i = token.end;
            continue;
        }
        i += width;
    }
    return std::nullopt;
}

QList<WordSpan> scanWords(QStringView text)
{
    QList<WordSpan> words;
    WordScanner scanner(text);
    qsizetype from = 0;
    while (const auto word = scanner.next(from)) {
        words.append(*word);
        from = word->end();
    }
    return words;
}
