/*
 * Checks three functions that read an ad's HTML or a typed picture entry: imageSources,
 * pictureSource and withColorHashes. Each test is a table: a slot ending in _data fills rows with
 * input and expected result, and QTest runs the slot of the same name without that ending once per
 * row. The rows share no state, so they can be added or reordered freely.
 */
#include "core/listing/ImageSources.h"
#include "core/listing/RichTextColors.h"

#include <QTest>

// QTest stores table cells by meta type, so std::string must be known to that system before it can
// be a column.
Q_DECLARE_METATYPE(std::string)

namespace {

// Reads the bytes as UTF-8 and keeps order and duplicates. As a QStringList the result lets
// QCOMPARE name the first entry that differs.
QStringList asList(const std::vector<std::string>& sources)
{
    QStringList list;
    for (const std::string& source : sources)
        list << QString::fromStdString(source);
    return list;
}

} // namespace

// How the preview reads the ad's HTML: which pictures a browser would fetch, and the colour
// attributes Qt's engine needs a '#' in front of.
class TestHtmlScan : public QObject
{
    Q_OBJECT

private slots:
    void imageSources_data()
    {
        QTest::addColumn<std::string>("html");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("bare") << std::string("<img src=http://a.example/x.jpg><p>")
                              << QStringList{"http://a.example/x.jpg"};
        QTest::newRow("quoted, other attributes")
            << std::string("<IMG border=0 SRC=\"https://a.example/x y.jpg\" width=60>")
            << QStringList{"https://a.example/x y.jpg"};
        QTest::newRow("single quotes, blanks around =")
            << std::string("<img\r\nsrc = 'b.png'>") << QStringList{"b.png"};
        // &amp; and the decimal &#38; both become "&", and the hexadecimal &#x33; becomes "3".
        // &nbsp; stays as typed.
        QTest::newRow("character references")
            << std::string("<img src=\"p.php?a=1&amp;b=2&#38;c=&#x33;&nbsp;\">")
            << QStringList{"p.php?a=1&b=2&c=3&nbsp;"};
        QTest::newRow("in order, duplicates kept")
            << std::string("<img src=a><b>x</b><img src=b><img src=a>")
            << QStringList{"a", "b", "a"};
        // Only g counts: c is in a comment, d in script text, e belongs to a tag whose name merely
        // begins with img, and f has a blank after its "<".
        QTest::newRow("comment, script and text passed over")
            << std::string("<!-- <img src=c> --><script>'<img src=d>'</script>1 <img2 src=e> "
                           "< img src=f><img src=g>")
            << QStringList{"g"};
        // A '<' that starts no tag is text, and the tag after it is still read.
        QTest::newRow("less-than sign before a picture")
            << std::string("5 < 6 <img src=h>") << QStringList{"h"};
        QTest::newRow("less-than sign and slash before a picture")
            << std::string("a </ b <img src=h>") << QStringList{"h"};
        // A comment ends at "-->", not at the first '>' inside it.
        QTest::newRow("greater-than sign inside a comment")
            << std::string("<!-- 5 > 4 <img src=i> --><img src=j>") << QStringList{"j"};
        // A tag without src adds nothing, while src without a value adds an empty string, so the
        // list has one entry.
        QTest::newRow("no src") << std::string("<img alt=x><img src>") << QStringList{""};
        QTest::newRow("tag never ends") << std::string("<img src=a><img src=b") << QStringList{"a"};
    }

    void imageSources()
    {
        QFETCH(std::string, html);
        QFETCH(QStringList, sources);
        // The leading :: is needed: inside the class the plain name finds this test slot, not the
        // function under test.
        QCOMPARE(asList(::imageSources(html)), sources);
    }

    void pictureSource_data()
    {
        QTest::addColumn<std::string>("entry");
        QTest::addColumn<QString>("source");
        // QTest stores a string literal in a row as a QString, hence the type of this column.
        QTest::newRow("as typed") << std::string("https://a.example/x.jpg")
                                  << "https://a.example/x.jpg";
        QTest::newRow("blanks before") << std::string("  vase.jpg") << "vase.jpg";
        QTest::newRow("quoted with blanks")
            << std::string("\"C:\\My Pictures\\v.jpg\"") << "C:\\My Pictures\\v.jpg";
        // Without quotes the first blank ends the address, as in an unquoted HTML attribute.
        QTest::newRow("blank ends a bare address")
            << std::string("C:\\My Pictures\\v.jpg") << "C:\\My";
    }

    void pictureSource()
    {
        QFETCH(std::string, entry);
        QFETCH(QString, source);
        QCOMPARE(QString::fromStdString(::pictureSource(entry)), source);
    }

    void colorHashes_data()
    {
        QTest::addColumn<std::string>("html");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("composer's colour") << std::string("<font size=+1 color=00FF80>x</font>")
                                           << std::string("<font size=+1 color=#00FF80>x</font>");
        // The '#' goes inside the quotes, and the case of names and the kind of quote stay as
        // typed.
        QTest::newRow("quoted, bgcolor, any case")
            << std::string("<td BGCOLOR=\"abcdef\"><FONT Color='123456'>")
            << std::string("<td BGCOLOR=\"#abcdef\"><FONT Color='#123456'>");
        // Nothing changes for a value that has its '#', a colour name, five digits instead of six,
        // another attribute name, text outside a tag, or a tag in a comment.
        QTest::newRow("left alone")
            << std::string("<font color=#00FF80><font color=red><font color=12345>"
                           "<font colour=123456>color=123456 <!-- <font color=123456> -->")
            << std::string("<font color=#00FF80><font color=red><font color=12345>"
                           "<font colour=123456>color=123456 <!-- <font color=123456> -->");
    }

    void colorHashes()
    {
        QFETCH(std::string, html);
        QFETCH(std::string, expected);
        QCOMPARE(withColorHashes(html), expected);
    }
};

QTEST_GUILESS_MAIN(TestHtmlScan)
#include "test_html_scan.moc"
