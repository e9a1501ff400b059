/*
 * Checks scanWords(), which must find the spans of the ordinary words in a text that may hold
 * HTML, and sentenceAround(), which cuts out the sentence that surrounds a word. The scanner tests
 * turn spans back into strings or compare the raw offsets. Qt Test calls a slot once for each row
 * added by the slot of the same name ending in _data, so the columns there must match the QFETCH
 * lines in name and type.
 */
#include "core/spell/SentenceContext.h"
#include "core/spell/WordScanner.h"

#include <QTest>

// The scanner decides which parts of an ad are words a seller wrote; anything it lets through
// from markup or addresses would be flagged as a misspelling.
class TestWordScanner : public QObject
{
    Q_OBJECT

private:
    // Cuts the spans out of the original text, so that a row can list words instead of offsets;
    // each span must lie inside the text, as sliced() requires.
    static QStringList wordsOf(const QString& text)
    {
        QStringList words;
        for (const WordSpan& span : scanWords(text))
            words << text.sliced(span.start, span.length);
        return words;
    }

private slots:
    void findsTheWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // The parameter types turn plain literals and brace lists into the QString and QStringList
        // that the two columns hold.
        const auto row = [](const char* name, const QString& text, const QStringList& words) {
            QTest::newRow(name) << text << words;
        };
        row("plain", "A good item, very cheap!", {"A", "good", "item", "very", "cheap"});
        row("empty", "", {});
        row("blanks only", "  \r\n\t ", {});
        row("apostrophes", "don't sellers' seller's 'quoted'",
            {"don't", "sellers", "seller's", "quoted"});
        row("typographic apostrophe", u"don\u2019t"_qs, {u"don\u2019t"_qs});
        row("hyphen and dots part words", "well-known e.g. and/or",
            {"well", "known", "e", "g", "and", "or"});
        // A digit spoils the whole hyphenated run: abc-123 gives nothing, not even abc, though
        // well-known above gives two words.
        row("digits", "MP3 20cm 4x4 abc-123 1/2 25.00 ok", {"ok"});
        row("tags", "<p align=\"center\">Good <b>item</b></p><br/>", {"Good", "item"});
        row("tag between letters", "ite<b>m</b>", {"ite", "m"});
        row("comment", "one <!-- hidden words --> two", {"one", "two"});
        row("script and style", "a <script>var x = 1;</script> b <STYLE>p {color: red}</STYLE> c",
            {"a", "b", "c"});
        row("unclosed script skips the rest", "a <script>var x", {"a"});
        row("not a tag", "price < five and > four", {"price", "five", "and", "four"});
        // Unlike the open script above, a tag that never closes hides nothing: its name b and the
        // c after it count as words.
        row("unclosed tag", "a <b c", {"a", "b", "c"});
        row("entities", "fish &amp; chips&nbsp;today &#39;x&#39; &#x2019; AT&amp;T",
            {"fish", "chips", "today", "x", "AT", "T"});
        row("bare ampersand", "Tom & Jerry &co", {"Tom", "Jerry", "co"});
        row("web addresses", "see http://example.com/pics or www.example.org, (www.x.net) now",
            {"see", "or", "now"});
        row("e-mail addresses", "mail seller@example.com today", {"mail", "today"});
        // The blank inside the quoted address does not end the tag, so b is not reported.
        row("address inside a link", "<a href=\"https://x.org/a b\">https://x.org/a</a> here",
            {"here"});
        row("accented letters", u"café naïve Größe"_qs, {u"café"_qs, u"naïve"_qs, u"Größe"_qs});
        // U+1D49C takes two QChars, a surrogate pair, which must count as one letter and stay
        // joined to bc.
        row("letters beyond the first plane", u"a \U0001D49Cbc d"_qs,
            {"a", u"\U0001D49Cbc"_qs, "d"});
        row("line breaks", "one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"});
    }

    void findsTheWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(text), words);
    }

    void reportsPositions()
    {
        const QString text = QStringLiteral("<i>ab</i> c&amp;de");
        // Offsets count the markup too: ab starts at 3 after the opening tag, c at 10, and de at
        // 16 after the five characters of the entity.
        const QList<WordSpan> expected{{3, 2}, {10, 1}, {16, 2}};
        QCOMPARE(scanWords(text), expected);
    }

    // Many unclosed tags must not make the scan quadratic: this runs in well under a second
    // when the scanner remembers its searches, and for minutes when it does not.
    void manyUnclosedTagsStillFindTheWords()
    {
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("<a word ");
        // Each repeat gives two words, the tag name a and word, because no tag is ever closed.
        QCOMPARE(scanWords(text).size(), 200000);
    }

    void sentenceAroundAWord_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("reach");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("wordStart");
        QTest::newRow("whole sentence")
            << "First one. Then a "
            << " item here. Next." << 120 << "Then a WORD item here." << 7;
        QTest::newRow("line breaks") << "line one\r\nstart "
                                     << "\r\nnext" << 120 << "start WORD" << 6;
        QTest::newRow("alone") << ""
                               << "" << 120 << "WORD" << 0;
        QTest::newRow("word at a sentence's end") << "so. The "
                                                  << ". Next" << 120 << "The WORD." << 4;
        // With a reach of 10, ten characters stay on each side and an ellipsis marks each cut, so
        // the word starts at 1 + 10 = 11.
        QTest::newRow("long text is cut")
            << QString(300, u'x') << QString(300, u'y') << 10
            << QString(u'\u2026') + QString(10, u'x') + "WORD" + QString(10, u'y') + u'\u2026'
            << 11;
    }

    void sentenceAroundAWord()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, reach);
        QFETCH(QString, sentence);
        QFETCH(int, wordStart);
        const SentenceContext context = sentenceAround(before, u"WORD", after, reach);
        QCOMPARE(context.text, sentence);
        QCOMPARE(context.wordStart, wordStart);
        QCOMPARE(context.wordLength, 4);
    }
};

// Only strings are handled here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWordScanner)
#include "test_word_scanner.moc"
