/*
 * Cuts the sentence around a word out of the text on both sides of it. One helper searches
 * backwards for the start, the other forwards for the end, and sentenceAround trims, marks and
 * joins the pieces. With "One. Two " before, "thre" as the word and " four. Five" after, the text
 * is "Two thre four.", wordStart 4 and wordLength 4.
 */
#include "core/spell/SentenceContext.h"

namespace {

constexpr QChar ellipsis(0x2026);

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool isSentenceEnd(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

// Where the sentence that goes on past the end of `before` starts.
qsizetype sentenceStart(QStringView before, qsizetype reach)
{
    const qsizetype limit = std::max<qsizetype>(0, before.size() - reach);
    for (qsizetype i = before.size(); i > limit; --i) {
        const QChar c = before[i - 1];
        if (isLineBreak(c))
            return i;
        // A mark that is the last character of `before` touches the word itself, with no blank
        // between, so it does not end a sentence.
        if (isSentenceEnd(c) && i < before.size() && before[i].isSpace())
            return i;
    }
    return limit;
}

// Where the sentence that started before `after` ends in it.
qsizetype sentenceEnd(QStringView after, qsizetype reach)
{
    const qsizetype limit = std::min(after.size(), reach);
    for (qsizetype i = 0; i < limit; ++i) {
        const QChar c = after[i];
        if (isLineBreak(c))
            return i;
        if (isSentenceEnd(c) && (i + 1 == after.size() || after[i + 1].isSpace()))
            return i + 1;
    }
    return limit;
}

} // namespace

SentenceContext sentenceAround(QStringView before, QStringView word, QStringView after,
                               qsizetype reach)
{
    const qsizetype start = sentenceStart(before, reach);
    const qsizetype end = sentenceEnd(after, reach);
    QString head = before.sliced(start).trimmed().toString();
    QString tail = after.first(end).toString();
    // Keep the blank between the leading text and the word.
    if (!head.isEmpty() && start < before.size() && before.back().isSpace())
        head += u' ';
    if (start > 0 && start == before.size() - reach)
        head.prepend(ellipsis);
    // The blank that leads the tail separates it from the word and has to stay; only trailing
    // blanks go.
    tail = tail.trimmed().isEmpty() ? QString() : tail;
    while (!tail.isEmpty() && tail.back().isSpace())
        tail.chop(1);
    if (end == reach && end < after.size())
        tail += ellipsis;

    SentenceContext context;
    // Taken after the ellipsis may have been prepended, so that the offset counts it.
    context.wordStart = head.size();
    context.wordLength = word.size();
    context.text = head + word.toString() + tail;
    return context;
}
