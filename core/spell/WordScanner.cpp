/*
 * Finds the words of a text that are worth spell-checking, stepping over HTML tags, character
 * entities, web and mail addresses and tokens with digits. next() walks from a given position and
 * classifies each character by table or Unicode category. It hands '<' to markupEnd, '&' to
 * entityEnd, the start of a chunk to addressEnd and a word character to scanToken. The only state
 * kept between calls is the search caches; the position belongs to the caller, who passes the end
 * of the last word back in.
 */
#include "core/spell/WordScanner.h"

#include <QChar>

#include <array>
#include <utility>

namespace {

enum class CharKind : unsigned char { Other, Space, Letter, Digit, Joiner, Apostrophe };

constexpr std::array<CharKind, 128> asciiKinds()
{
    // Value-initialised to 0, which is Other, so characters not listed below need no entry.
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

constexpr std::array<CharKind, 128> asciiKindTable = asciiKinds();

CharKind kindOfCodePoint(char32_t c)
{
    // The typographic apostrophe must act like the ASCII one, or a word such as "don’t" would fall
    // into two.
    if (c == U'\u2019')
        return CharKind::Apostrophe;
    if (c == U'\u2010' || c == U'\u2011')
        return CharKind::Joiner;
    if (QChar::isSpace(c))
        return CharKind::Space;
    // Combining marks count as letters, so an accent stored as a character of its own does not
    // split its word.
    if (QChar::isLetter(c) || QChar::isMark(c))
        return CharKind::Letter;
    if (QChar::isNumber(c))
        return CharKind::Digit;
    return CharKind::Other;
}

CharKind kindOfNonAscii(QStringView text, qsizetype i, int& width)
{
    const char16_t c = text[i].unicode();
    // An unpaired surrogate falls through and is classified alone, which gives Other and a width
    // of 1.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        width = 2;
        return kindOfCodePoint(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
    }
    return kindOfCodePoint(c);
}

// The kind of the character at `i`; `width` is 2 for a surrogate pair, else 1.
inline CharKind kindAt(QStringView text, qsizetype i, int& width)
{
    const char16_t c = text[i].unicode();
    width = 1;
    return c < 128 ? asciiKindTable[c] : kindOfNonAscii(text, i, width);
}

// What matters about a character while looking over a chunk for an address.
enum class ChunkChar : unsigned char { Plain, End, Marker };

// Derived from asciiKindTable, so both tables agree on what a blank is. A '<' ends a chunk because
// a tag may follow an address directly.
constexpr std::array<ChunkChar, 128> chunkChars()
{
    std::array<ChunkChar, 128> kinds{};
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        if (asciiKindTable[c] == CharKind::Space)
            kinds[c] = ChunkChar::End;
    }
    kinds['<'] = ChunkChar::End;
    kinds['@'] = kinds[':'] = ChunkChar::Marker;
    return kinds;
}

constexpr std::array<ChunkChar, 128> chunkCharTable = chunkChars();

bool isSpace(char16_t c)
{
    return c < 128 ? asciiKindTable[c] == CharKind::Space : QChar::isSpace(c);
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

// Whether [at, end) starts with "www.", in any case: a web address without its scheme.
bool startsWithWww(QStringView text, qsizetype at, qsizetype end)
{
    // The length test has to come first, as it keeps the reads of text[at] and sliced(at, 4) in
    // range.
    return end - at >= 4 && (text[at] == u'w' || text[at] == u'W') &&
           text.sliced(at, 4).compare(u"www.", Qt::CaseInsensitive) == 0;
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

Token scanToken(QStringView text, qsizetype start)
{
    Token token;
    // -1 means that no joiner has been met; without one, firstWordEnd becomes the end of the
    // token.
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
        int nextWidth = 1;
        // A joiner or apostrophe belongs to the token only with a word character right after it.
        // So "well-known." ends at 10, before the full stop, with firstWordEnd 4, and "dogs'" ends
        // at 4. Joiners and apostrophes are one unit wide, so i + 1 is the next character.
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
    // The last search still answers if it began at or before `from` and its hit is not behind
    // `from`, or it found nothing. After a search from 10 that hit 50, any start from 10 to 50
    // gets 50, and 51 searches anew. This spares a text full of '<' a scan to its end for each
    // one. The needle is not part of the cache, so each needle needs its own.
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
    // A comment that is never closed is not skipped to the end of the text; it goes on below as an
    // ordinary tag and ends at the next '>'.
    if (m_text.sliced(at).startsWith(u"<!--")) {
        const qsizetype close = find(m_commentClose, u"-->", at + 4);
        if (close >= 0)
            return close + 3;
    }
    // In "price < 5" a blank follows the '<', so it is plain text.
    const char16_t first = m_text[at + 1].unicode();
    if (!isAsciiLetter(first) && first != u'/' && first != u'!' && first != u'?')
        return std::nullopt;
    const qsizetype close = find(m_tagClose, u">", at + 1);
    if (close < 0)
        return std::nullopt;
    const qsizetype tagEnd = close + 1;

    // For a closing tag the name comes out empty, since '/' is not alphanumeric, so "</script>" is
    // skipped like any other tag.
    qsizetype nameEnd = at + 1;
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
    // The result is where the closing tag starts, not where it ends; next() meets that '<' and
    // skips the tag in its turn. Without a closing tag the rest of the text is skipped.
    const qsizetype elementClose = find(*cache, closing, tagEnd, Qt::CaseInsensitive);
    return elementClose < 0 ? size : elementClose;
}

// The end of the character entity ("&amp;", "&#39;", "&#x2019;") that starts at `at`.
std::optional<qsizetype> WordScanner::entityEnd(qsizetype at) const
{
    constexpr qsizetype longestName = 32;
    const qsizetype size = m_text.size();
    qsizetype i = at + 1;
    // bodyStart moves past "#" or "#x", so that "&#;" is seen to have an empty body. For "&#39;"
    // at 0 the body starts at 2, the digits end at 4 and the result is 5.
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
    // Only the form is checked, not whether the name exists. The "&T" in "AT&T" has no semicolon
    // and stays text.
    if (i == bodyStart || i >= size || m_text[i] != u';')
        return std::nullopt;
    return i + 1;
}

// A chunk is what stands between blanks and tags; an address is never more than one. One pass
// over the chunk, since every word of a text starts one.
std::optional<qsizetype> WordScanner::addressEnd(qsizetype at) const
{
    const qsizetype size = m_text.size();
    bool address = false;
    qsizetype i = at;
    for (; i < size; ++i) {
        const char16_t c = m_text[i].unicode();
        const ChunkChar kind =
            c < 128 ? chunkCharTable[c] : (QChar::isSpace(c) ? ChunkChar::End : ChunkChar::Plain);
        if (kind == ChunkChar::Plain)
            continue;
        if (kind == ChunkChar::End)
            break;
        // A colon counts only before "//", so "note:this" is no address. The loop runs on after a
        // hit because the result is the end of the whole chunk.
        if (c == u'@' || (i + 2 < size && m_text[i + 1] == u'/' && m_text[i + 2] == u'/'))
            address = true;
    }
    if (!address) {
        qsizetype letters = at;
        while (letters < i && !m_text[letters].isLetterOrNumber())
            ++letters;
        address = startsWithWww(m_text, letters, i);
    }
    return address ? std::optional<qsizetype>(i) : std::nullopt;
}

// Whether the token [start, end) is its chunk and cannot be an address: nothing but a blank or a
// tag follows it, and it does not start with "www.".
bool WordScanner::isPlainWordChunk(qsizetype start, qsizetype end) const
{
    if (end < m_text.size() && m_text[end] != u'<' && !isSpace(m_text[end].unicode()))
        return false;
    return !startsWithWww(m_text, start, end);
}

std::optional<WordSpan> WordScanner::next(qsizetype from)
{
    const qsizetype size = m_text.size();
    // When `from` is the end of a word returned earlier, this is false unless the word was
    // followed up from a blank or tag, so the rest of a chunk is not looked over for an address
    // again.
    bool atChunkStart =
        from == 0 || isSpace(m_text[from - 1].unicode()) || m_text[from - 1] == u'>';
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
            // An entity leaves atChunkStart as it was: after one that opens a chunk, the next
            // character still gets the address check.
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
        // The flag drops at the first character that is no blank, so a chunk is looked over for an
        // address once. This also covers a '<' that starts no markup, which is then passed as a
        // single character.
        const bool chunkStarts = std::exchange(atChunkStart, false);
        if (!isWordChar(kind)) {
            if (const auto end = chunkStarts ? addressEnd(i) : std::nullopt)
                i = *end;
            else
                i += width;
            continue;
        }
        const Token token = scanToken(m_text, i);
        // Most chunks are one token; only the others need a look for an address.
        if (chunkStarts && !isPlainWordChunk(i, token.end)) {
            if (const auto end = addressEnd(i)) {
                i = *end;
                continue;
            }
        }
        // Only the part up to the first joiner is returned. For "well-known" that is {0, 4}, and
        // the call from 4 steps over the hyphen and returns {5, 5}. A digit anywhere rules out the
        // whole token, so "MP3-player" yields nothing.
        if (!token.hasDigit)
            return WordSpan{i, token.firstWordEnd - i};
        i = token.end;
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
        // A returned span is never empty, so each round moves forward and the loop ends.
        from = word->end();
    }
    return words;
}
