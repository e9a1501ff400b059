// What the search field's text becomes in the FTS5 query: each word quoted and prefix-matched,
// nothing of the text read as query syntax.
#include "modules/history/FtsQuery.h"

#include <QTest>

// Feeds ftsQueryFor() one typed text per data row and compares the whole query string, so a change
// in quoting, order or spacing fails the row. The rows fix the rule that only blanks separate
// words, and that operators, colons and brackets stay inside the quotes.
class TestFtsQuery : public QObject
{
    Q_OBJECT

private slots:
    void quotesEveryWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::newRow("one word") << "vase"
                                  << "\"vase\"*";
        QTest::newRow("blanks of every kind") << " blue\t vase\n\u00A0"
                                              << "\"blue\"* \"vase\"*";
        QTest::newRow("accents kept") << "crème brûlée"
                                      << "\"crème\"* \"brûlée\"*";
        // A quote mark inside a word is written twice, as FTS5 strings require: "hi" with its
        // marks becomes three marks, hi, three marks, star.
        QTest::newRow("quote marks doubled") << "say \"hi\""
                                             << "\"say\"* \"\"\"hi\"\"\"*";
        QTest::newRow("operators are words") << "oak OR NOT vase"
                                             << "\"oak\"* \"OR\"* \"NOT\"* \"vase\"*";
        QTest::newRow("column filter is a word") << "heading:oak"
                                                 << "\"heading:oak\"*";
        QTest::newRow("brackets and stars") << "NEAR(vase* ^oak)"
                                            << "\"NEAR(vase*\"* \"^oak)\"*";
        // Pieces without a letter, here '; and --, are dropped, while ads; keeps its semicolon.
        QTest::newRow("sql") << "'; DROP TABLE ads; --"
                             << "\"DROP\"* \"TABLE\"* \"ads;\"*";
        QTest::newRow("no letters at all") << "\" * -- ( )"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void quotesEveryWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QCOMPARE(ftsQueryFor(text), query);
    }
};

QTEST_GUILESS_MAIN(TestFtsQuery)
#include "test_fts_query.moc"
