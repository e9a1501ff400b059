/*
 * Cuts a one-line excerpt out of a text around a byte range. wordsAround first forces the range
 * into the text, which startOfWords and endOfWords rely on, then widens it on both sides and puts
 * an ellipsis wherever something is left out.
 */
#include "core/listing/WordsAround.h"

#include "core/common/AdText.h"

#include <algorithm>

namespace {

// Bytes shown either side of the problem, and of a long problem itself.
constexpr std::size_t reach = 32;

// In UTF-8 a byte 10xxxxxx continues a character.
bool continuesCharacter(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

std::size_t startOfWords(std::string_view text, std::size_t begin)
{
    if (begin <= reach)
        return 0;
    std::size_t from = begin - reach;
    // The window may start inside a word, so everything up to its first blank is dropped: with
    // begin at 50 the window starts at 18, and a blank at 20 gives 21.
    const std::size_t blank = text.substr(from, begin - from).find_first_of(" \t\r\n");
    if (blank != std::string_view::npos)
        return from + blank + 1;
    while (from < begin && continuesCharacter(text[from]))
        ++from;
    return from;
}

std::size_t endOfWords(std::string_view text, std::size_t end)
{
    // END must not exceed the text's size, or this unsigned difference would wrap around.
    if (text.size() - end <= reach)
        return text.size();
    std::size_t to = end + reach;
    const std::size_t blank = text.substr(end, to - end).find_last_of(" \t\r\n");
    if (blank != std::string_view::npos)
        return end + blank;
    // The byte at TO is the first one left out; if it continues a character, the cut moves back to
    // that character's start.
    while (to > end && continuesCharacter(text[to]))
        --to;
    return to;
}

QString oneLine(std::string_view text)
{
    return fromAdText(text).simplified();
}

} // namespace

QString wordsAround(std::string_view text, std::size_t begin, std::size_t end)
{
    begin = std::min(begin, text.size());
    end = std::clamp(end, begin, text.size());
    const std::size_t from = startOfWords(text, begin);
    const std::size_t to = endOfWords(text, end);
    const QString ellipsis = QStringLiteral("…");
    QString words = from > 0 ? ellipsis : QString();
    // Above 64 bytes the two ends cannot overlap: a problem from 200 to 300 keeps 200 to 232 and
    // 268 to 300.
    if (end - begin > 2 * reach) {
        std::size_t headEnd = begin + reach;
        while (headEnd > begin && continuesCharacter(text[headEnd]))
            --headEnd;
        std::size_t tailStart = end - reach;
        while (tailStart < end && continuesCharacter(text[tailStart]))
            ++tailStart;
        words += oneLine(text.substr(from, headEnd - from)) + ellipsis +
                 oneLine(text.substr(tailStart, to - tailStart));
    } else {
        words += oneLine(text.substr(from, to - from));
    }
    if (to < text.size())
        words += ellipsis;
    return words;
}
