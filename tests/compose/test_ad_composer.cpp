/*
 * Checks ColorToHtml and ComposeAd against results written out by hand, down to single blanks.
 * Each data function fills rows that the test function of the same name fetches. The helpers in
 * front of the class build the expected ad by putting a body, and the counter if asked for,
 * between the outer tags and the footer. Two more tests compare ads with each other or search one
 * for line breaks, so they need no expected text. The class has no fields, so the tests can run in
 * any order.
 */
#include "core/compose/AdComposer.h"

#include <QTest>

// QTest keeps row values as meta types, so the types given to addColumn and QFETCH are declared
// here, outside any namespace.
Q_DECLARE_METATYPE(AdContent)
Q_DECLARE_METATYPE(std::string)

namespace {

// A second copy of the text that ends an ad, kept apart from the composer on purpose of
// comparison: a change of even one character there must be made here too, or the composeAd rows
// fail.
const std::string Footer = "<center><hr><p>This ad was created by <B>Plakaro 3.0</B><BR>Go to <A "
                           "HREF=\"http://www.plakaro.example/download.html\">Fennimar</a> to "
                           "download a copy today!<P>";
const std::string Counter =
    "<br><center><table><tr><td align=center><font face=arial size=1><b>Page views:<br><a "
    "href=http://counter.plakaro.example target=_top><img "
    "src=http://counter.plakaro.example/box.gif width=60 height=20 border=0><br>Ruby "
    "Lane</a></td></tr></table></center><p>";

std::string framed(const std::string& body, bool counter = false)
{
    // The counter stands between the body and the footer, still inside the centred block.
    return "<blockquote><center>" + body + (counter ? Counter : "") + Footer +
           "</center></blockquote>";
}

// Fills every block except the second picture and the counter. The colours are chosen so that
// swapped bytes show: 0x0000FF must come out as FF0000 and 0x800000 as 000080.
AdContent workedExample(bool centered)
{
    AdContent c;
    c.Heading = "Blue vase";
    c.HeadColor = 0x0000FF;
    c.Picture = "vase.jpg";
    c.Description = "Hand blown glass\n\nTen inches tall";
    c.DescColor = 0;
    c.CenterDescription = centered;
    c.Shipping = "Buyer pays shipping";
    c.ShipColor = 0x800000;
    return c;
}

// Centring is switched on so that no extra centre tags surround the description, which leaves the
// line break rules as the only thing under test.
AdContent descriptionOnly(const std::string& text)
{
    AdContent c;
    c.Description = text;
    c.CenterDescription = true;
    return c;
}

std::string descriptionBlock(const std::string& inner)
{
    // The colour 000000 matches descriptionOnly, which leaves DescColor at its default; a row that
    // sets another colour has to call framed itself.
    return framed("<font size=+1 color=000000>" + inner + "</font><p>");
}

} // namespace

class TestAdComposer : public QObject
{
    Q_OBJECT

private slots:
    void colorToHtml_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("html");
        QTest::newRow("red") << 0x0000FF << "FF0000";
        QTest::newRow("blue") << 0xFF0000 << "0000FF";
        QTest::newRow("navy") << 0x800000 << "000080";
        QTest::newRow("mixed") << 0x336699 << "996633";
        QTest::newRow("black") << 0 << "000000";
        // The pairs are taken from the front of the hex text, not from the low bytes: 1000000
        // splits into 10, 00, 00 and a spare digit, and the three pairs in reverse order give
        // 000010. In the same way 12345678 gives 56, 34, 12.
        QTest::newRow("seven digits") << 0x1000000 << "000010";
        QTest::newRow("eight digits") << 0x12345678 << "563412";
        QTest::newRow("negative") << -1 << "FFFFFF";
    }
    void colorToHtml()
    {
        QFETCH(int, color);
        QFETCH(QString, html);
        QCOMPARE(QString::fromStdString(ColorToHtml(color)), html);
    }

    void composeAd_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<std::string>("expected");

        const std::string headAndPicture =
            "<font size=+2 color=FF0000><b><i>Blue vase</b></i></font><p><img src=vase.jpg><p>";
        QTest::newRow("worked example, centred")
            << workedExample(true)
            << framed(headAndPicture +
                      "<font size=+1 color=000000> Hand blown glass<p> Ten inches tall</font><p>"
                      "<font size=+1 color=000080> Buyer pays shipping</font><p>");
        QTest::newRow("worked example, not centred")
            << workedExample(false)
            << framed(headAndPicture +
                      "</center><font size=+1 color=000000> Hand blown glass<p> Ten inches "
                      "tall</font><p><center></center><font size=+1 color=000080> Buyer pays "
                      "shipping</font><p></center>");

        // Centring is off by default, yet no centre tags are expected, because they come only with
        // a description or shipping block.
        QTest::newRow("all empty") << AdContent{} << framed("");
        // An entry made up of blanks, tabs, line breaks or other control characters such as 0x01
        // counts as empty and leaves out its whole block, tags included.
        AdContent blank;
        blank.Heading = " \t";
        blank.Picture = "  ";
        blank.Description = "\r\n \r\n\t";
        blank.Picture2 = "\x01";
        blank.Shipping = "\n\n";
        QTest::newRow("only blanks, not centred") << blank << framed("");
        // The row added before holds its own copy, so the variable can be changed and used again.
        blank.CenterDescription = true;
        blank.DoRubyLane = true;
        QTest::newRow("only blanks, counter") << blank << framed("", true);

        // Blanks decide only whether an entry is present; one that is present is written
        // untrimmed.
        AdContent picture;
        picture.Picture = "  vase.jpg ";
        QTest::newRow("picture keeps its blanks") << picture << framed("<img src=  vase.jpg ><p>");
        AdContent picture2;
        picture2.Picture2 = "b.jpg";
        QTest::newRow("second picture alone") << picture2 << framed("<img src=b.jpg><p>");

        AdContent heading;
        heading.Heading = "  Blue  vase ";
        QTest::newRow("heading keeps its blanks")
            << heading
            << framed("<font size=+2 color=000000><b><i>  Blue  vase </b></i></font><p>");
        // 0xA0 is not one of the characters that count as blank, so this heading is written
        // although it looks empty.
        heading.Heading = "\xA0\xA0";
        QTest::newRow("heading of 0xA0 is present")
            << heading << framed("<font size=+2 color=000000><b><i>\xA0\xA0</b></i></font><p>");

        // An empty line becomes "<p>", and a line with text gets a blank in front unless a blank
        // already stands on either side of the join. Here the two empty lines between the texts
        // give two "<p>".
        QTest::newRow("two empty lines") << descriptionOnly("Blue vase\n\n\nwith lid")
                                         << descriptionBlock(" Blue vase<p><p> with lid");
        QTest::newRow("one final break")
            << descriptionOnly("Blue vase\n") << descriptionBlock(" Blue vase");
        // A final break ends its line without opening another, so one break adds nothing and two
        // leave one empty line, hence one "<p>".
        QTest::newRow("two final breaks")
            << descriptionOnly("Blue vase\n\n") << descriptionBlock(" Blue vase<p>");
        QTest::newRow("leading empty line")
            << descriptionOnly("\nBlue vase") << descriptionBlock("<p> Blue vase");
        QTest::newRow("blank at end of line")
            << descriptionOnly("Blue vase \nwith lid") << descriptionBlock(" Blue vase with lid");
        QTest::newRow("blank at start of line")
            << descriptionOnly("Blue vase\n with lid") << descriptionBlock(" Blue vase with lid");
        QTest::newRow("no blanks")
            << descriptionOnly("Blue vase\nwith lid") << descriptionBlock(" Blue vase with lid");
        // Both typed blanks stay and none is added, which gives two. With a blank on one side
        // only, the rows above expect just that one.
        QTest::newRow("blanks on both sides")
            << descriptionOnly("Blue vase \n with lid") << descriptionBlock(" Blue vase  with lid");
        QTest::newRow("tab is no blank")
            << descriptionOnly("a\t\n\tb") << descriptionBlock(" a\t \tb");
        // A line of three blanks is not empty: it gives no "<p>", and its own blanks serve as the
        // join on both sides.
        QTest::newRow("blanks-only line")
            << descriptionOnly("a\n   \nb") << descriptionBlock(" a   b");
        // CR LF is one break, but LF CR is two, so the text between c and d holds an empty line.
        QTest::newRow("CR LF and lone CR")
            << descriptionOnly("a\r\n\r\nb\rc\n\rd") << descriptionBlock(" a<p> b c<p> d");

        // Entries are written as typed, without escaping, so a picture entry can even bring
        // further attributes into its tag.
        AdContent markup;
        markup.Heading = "<i>\"A&B\"</i>";
        markup.Picture = "x.jpg alt=\"<&>\"";
        QTest::newRow("markup unchanged")
            << markup
            << framed("<font size=+2 color=000000><b><i><i>\"A&B\"</i></b></i></font><p><img "
                      "src=x.jpg alt=\"<&>\"><p>");

        AdContent shipping;
        shipping.Shipping = "Buyer pays shipping";
        QTest::newRow("only shipping, not centred")
            << shipping
            << framed(
                   "</center><font size=+1 color=000000> Buyer pays shipping</font><p></center>");

        AdContent colours = descriptionOnly("x");
        colours.DescColor = 0x12345678;
        QTest::newRow("colour beyond 24 bits")
            << colours << framed("<font size=+1 color=563412> x</font><p>");
    }
    void composeAd()
    {
        QFETCH(AdContent, content);
        QFETCH(std::string, expected);
        const std::string ad = ComposeAd(content);
        // The rows can differ by one blank, so both texts are printed whole before the comparison
        // stops the test.
        if (ad != expected)
            qWarning("got:      %s\nexpected: %s", ad.c_str(), expected.c_str());
        QCOMPARE(ad, expected);
    }

    // The memo gives "\n"; a text that comes with CR LF or CR must make the same ad.
    void lineBreakFormsGiveTheSameAd()
    {
        AdContent lf = workedExample(false);
        // An empty line and a final break are added so that the shipping text goes through the
        // same break rules as the description.
        lf.Shipping = "Buyer pays\n\nshipping\n";
        AdContent crlf = lf;
        crlf.Description = "Hand blown glass\r\n\r\nTen inches tall";
        crlf.Shipping = "Buyer pays\r\n\r\nshipping\r\n";
        AdContent cr = lf;
        cr.Description = "Hand blown glass\r\rTen inches tall";
        cr.Shipping = "Buyer pays\r\rshipping\r";
        QCOMPARE(ComposeAd(crlf), ComposeAd(lf));
        QCOMPARE(ComposeAd(cr), ComposeAd(lf));
    }

    void adIsOneLine()
    {
        AdContent c = workedExample(true);
        // Holds all three break forms; the search covers the whole ad, so the fixed frame must be
        // free of line breaks as well.
        c.Description = "a\r\nb\rc\nd";
        const std::string ad = ComposeAd(c);
        QVERIFY(ad.find_first_of("\r\n") == std::string::npos);
    }
};

// Runs without an application object. The .moc file included after it is needed because a Q_OBJECT
// class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestAdComposer)
#include "test_ad_composer.moc"
