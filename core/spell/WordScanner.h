#pragma once

#include <QList>
#include <QStringView>

#include <optional>

// Where a word lies in a text.
struct WordSpan
{
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// Finds the words a seller wrote in a text that may hold HTML. Tags (and the contents of script
// and style elements), comments, character entities, web and e-mail addresses and tokens with
// digits ("MP3", "20cm", "4x4") are passed over. A word is a run of letters; an apostrophe
// between letters keeps it whole ("don't", "seller's"), other joiners (hyphens, dots, slashes)
// part words. The scanner remembers how far it searched ahead for the end of markup, so a whole
// text is scanned in linear time even when it is full of unclosed tags.
//
// The text must stay unchanged and alive while the scanner is used.
class WordScanner
{
public:
    explicit WordScanner(QStringView text) : m_text(text) {}

    // The first word at or after `from`, which is 0 or the end of a word found before.
    std::optional<WordSpan> next(qsizetype from);

private:
    // The result of the last search for a needle: found at `found` (-1: nowhere) when searched
    // from `from`. A later search from at least `from` that is not past `found` gives the same.
    struct SearchCache
    {
        qsizetype from = -1;
        qsizetype found = -1;
    };

    qsizetype find(SearchCache& cache, QStringView needle, qsizetype from,
                   Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const;
    std::optional<qsizetype> markupEnd(qsizetype at);
    std::optional<qsizetype> entityEnd(qsizetype at) const;
    std::optional<qsizetype> addressEnd(qsizetype at) const;
    bool isPlainWordChunk(qsizetype start, qsizetype end) const;

    QStringView m_text;
    SearchCache m_tagClose;
    SearchCache m_commentClose;
    SearchCache m_scriptClose;
    SearchCache m_styleClose;
};

// Every word of a text, in order.
QList<WordSpan> scanWords(QStringView text);
