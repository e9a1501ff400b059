// The ad reader: every ad the composer can write reads back to entries that compose the very same
// bytes; ads of other versions and ads a site rewrote are read with a word on what changed; other
// texts are no ads.
#include "core/compose/AdComposer.h"
#include "core/compose/AdReader.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(AdContent)
Q_DECLARE_METATYPE(std::string)

namespace {

// The counter is switched on because later tests rely on it: one row replaces the counter's
// address, and the rewritten ads must all come back with DoRubyLane set.
AdContent workedExample(bool centred)
{
    AdContent c;
    c.Heading = "Blue vase";
    c.HeadColor = 0x0000FF;
    c.Picture = "vase.jpg";
    c.Description = "Hand blown glass\n\nTen inches tall";
    c.CenterDescription = centred;
    c.Shipping = "Buyer pays shipping";
    c.ShipColor = 0x800000;
    c.DoRubyLane = true;
    return c;
}

// The pieces sellers and the composer both write, so random entries often hold the frame's own
// tags in the wrong places.
const std::vector<std::string> tricky = {
    "</b></i></font><p>",
    "<p>",
    "</font><p>",
    "<img src=",
    "><p>",
    "<center>",
    "</center>",
    "<font size=+1 color=000000>",
    "<font size=+2 color=FF0000><b><i>",
    "<br><center><table>",
    " ",
    "  ",
    "\t",
    "\xA0",
    "\xE9",
    "Blue vase",
    "&amp;",
    "\"",
    ">",
    "<",
};

// Joins zero to nine pieces, so empty entries occur too. About half the pieces come from the
// tricky list, a quarter are single bytes and a quarter are line breaks, which add nothing to a
// single-line text.
std::string randomText(std::mt19937& random, bool multiLine)
{
    std::string text;
    const int pieces = static_cast<int>(random() % 10);
    for (int i = 0; i < pieces; ++i) {
        switch (random() % 4) {
        case 0:
            text += static_cast<char>(random() % 256); // any byte of the 8-bit text
            break;
        case 1:
            if (multiLine) {
                static const char* breaks[] = {"\n", "\r\n", "\r", "\n\n"};
                text += breaks[random() % 4];
            }
            break;
        default:
            text += tricky[random() % tricky.size()];
        }
    }
    // The random byte above can itself be CR or LF, so single-line entries are cleaned at the end
    // and not only kept from the break list.
    if (!multiLine)
        std::erase_if(text, [](char ch) { return ch == '\r' || ch == '\n'; });
    return text;
}

// Draws twice, first the value and then the choice whether to cut it to 24 bits.
ColorValue randomColor(std::mt19937& random)
{
    // Stored defaults may hold any 32-bit value; half of them stay in the colour range.
    const auto value = static_cast<ColorValue>(random());
    return random() % 2 ? value & 0xFFFFFF : value;
}

// Each entry is drawn in a statement of its own, which fixes the order of the draws. Moving a line
// or adding a draw gives a different set of ads for the same seed. Only the description and the
// shipping text may hold line breaks.
AdContent randomAd(std::mt19937& random)
{
    AdContent c;
    c.Heading = randomText(random, false);
    c.HeadColor = randomColor(random);
    c.Picture = randomText(random, false);
    c.Description = randomText(random, true);
    c.DescColor = randomColor(random);
    c.CenterDescription = random() % 2;
    c.Picture2 = randomText(random, false);
    c.Shipping = randomText(random, true);
    c.ShipColor = randomColor(random);
    c.DoRubyLane = random() % 2;
    return c;
}

// Replaces every occurrence and goes on searching behind the inserted text, so a replacement that
// contains the searched text is not replaced again: "a" to "aa" turns "ba" into "baa" and ends.
// The searched text must not be empty, since an empty one is found at every position and the loop
// would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Makes bytes such as 0xA0 or a line break visible in failure messages, as %A0 or %0A, while
// common HTML characters stay readable. The percent sign is encoded too, so two texts print alike
// only if their bytes are equal, and comparing the printed forms is as strict as comparing the
// ads.
QString printable(const std::string& text)
{
    return QString::fromLatin1(QByteArray::fromStdString(text).toPercentEncoding(" <>/=\"+!:."));
}

} // namespace

class TestAdReader : public QObject
{
    Q_OBJECT

private:
    // Compares the ads and not the entries, because different entries can give the same ad: "Blue
    // vase\nwith lid" and "Blue vase with lid" are both written with one blank. A failed check
    // returns from this helper only, so a caller that goes on must ask QTest whether the test has
    // failed.
    static void checkReadsBack(const AdContent& entries)
    {
        const std::string ad = ComposeAd(entries);
        const std::optional<AdReading> reading = ReadAd(ad);
        QVERIFY2(reading, qPrintable(printable(ad)));
        // An unaltered ad of this composer must raise neither flag, or the user of the reading
        // would be told of changes that did not happen.
        QVERIFY2(!reading->rewritten && !reading->otherVersion, qPrintable(printable(ad)));
        QCOMPARE(printable(ComposeAd(reading->content)), printable(ad));
    }

private slots:
    void composedAdsReadBack_data()
    {
        QTest::addColumn<AdContent>("entries");
        QTest::newRow("worked example, centred") << workedExample(true);
        QTest::newRow("worked example, not centred") << workedExample(false);
        QTest::newRow("nothing at all") << AdContent();
        // One variable serves the following rows; it is set back to defaults before each new one,
        // as entries left over would end up in the next ad.
        AdContent c;
        c.DoRubyLane = true;
        QTest::newRow("counter only") << c;
        c = {};
        c.Picture = "  vase.jpg ";
        QTest::newRow("picture with blanks") << c;
        c = {};
        c.Heading = "\xA0\xA0";
        // By the composer's line rules this becomes "<p><p> Blue vase  with lid  x<p>". The breaks
        // inside a paragraph are gone from the ad, so the reader can only find a description that
        // composes to the same text.
        c.Description = "\n\nBlue vase \n with lid\n  \nx\n\n";
        c.CenterDescription = false;
        QTest::newRow("no-break heading, empty and blank lines") << c;
        c = {};
        // The heading holds its own closing tags followed by a full picture block, so the first
        // closing tag in the ad is not where the typed heading ended. The reading may split the
        // text elsewhere as long as the bytes come out the same.
        c.Heading = "Vase</b></i></font><p><img src=a.jpg><p>";
        c.Picture = "b.jpg><p>";
        c.Description = "</font><p><center>\n<p>";
        c.Shipping = "<br><center><table><tr><td align=center>";
        c.DoRubyLane = true;
        QTest::newRow("the composer's own tags in every entry") << c;
        c = {};
        // A tab does not count as a blank, so the join adds one and the ad holds a blank followed
        // by the tab.
        c.Shipping = "Paid\n\tby card";
        c.HeadColor = -1;
        c.DescColor = 0x12345678;
        // Written as 000010, the same digits that 0x100000 gives, so the ad can match although the
        // stored number cannot be recovered.
        c.ShipColor = 0x1000000;
        QTest::newRow("tab, colours beyond the range") << c;
        c = {};
        // A typed "<p>" looks the same in the ad as one made from an empty line. The blank
        // shipping text leaves no block, so nothing of it can come back.
        c.Description = "a <p> b\n <p>\n\n";
        c.Shipping = " ";
        QTest::newRow("literal <p> in a line, blank shipping") << c;
    }

    void composedAdsReadBack()
    {
        QFETCH(AdContent, entries);
        checkReadsBack(entries);
    }

    // Random entries: any bytes, blanks at both ends, empty lines, the composer's tags typed by
    // the seller, each flag, any stored colour.
    void randomAdsReadBack()
    {
        // The fixed seed, with plain remainders instead of library distributions, gives the same
        // ads on every run and platform, so a failure can be repeated.
        std::mt19937 random(20261217);
        for (int i = 0; i < 4000; ++i) {
            checkReadsBack(randomAd(random));
            // Stops at the first bad ad; without this the loop would go on and report up to 4000
            // failures.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Where several readings compose to the same bytes, the texts are shortest at the front.
    void ambiguousAdsKeepTheFrontShort()
    {
        AdContent typed;
        // The heading ends at the first closing sequence, after A. The picture block that follows
        // then runs to the next "><p>", which belongs to the heading's real closing tags, and so C
        // is left over as a second picture.
        typed.Heading = "A</b></i></font><p><img src=B";
        typed.Picture = "C";
        const auto reading = ReadAd(ComposeAd(typed));
        QVERIFY(reading);
        QCOMPARE(reading->content.Heading, std::string("A"));
        // "</font><p>" ends with the picture's own closing "><p>".
        QCOMPARE(reading->content.Picture, std::string("B</b></i></font"));
        QCOMPARE(reading->content.Picture2, std::string("C"));

        // The same bytes as a second picture alone, or a shipping text alone: read as the first.
        AdContent lone;
        lone.Picture2 = "vase.jpg";
        lone.Shipping = "Buyer pays";
        // Needed for the two to look alike: without centring, a description block ends by opening
        // the centre tag again and a shipping block ends by closing it, so the shipping text could
        // be told apart.
        lone.CenterDescription = true;
        const auto first = ReadAd(ComposeAd(lone));
        QVERIFY(first);
        QCOMPARE(first->content.Picture, std::string("vase.jpg"));
        QCOMPARE(first->content.Description, std::string("Buyer pays"));
        QVERIFY(first->content.Picture2.empty() && first->content.Shipping.empty());
    }

    // Lines of a paragraph come back as one line; empty lines where a "<p>" joins paragraphs;
    // only what the ad shows counts as shown.
    void whatComesBack()
    {
        // The single break turns into a blank and stays one, while the empty line turns into "<p>"
        // and back into two breaks. The colour makes the round trip from 0x336699 to 996633 and
        // back.
        AdContent typed;
        typed.Description = "Blue vase\nwith lid\n\nTen inches";
        typed.DescColor = 0x336699;
        typed.CenterDescription = false;
        const auto reading = ReadAd(ComposeAd(typed));
        QVERIFY(reading);
        QCOMPARE(reading->content.Description, std::string("Blue vase with lid\n\nTen inches"));
        QCOMPARE(reading->content.DescColor, 0x336699);
        QVERIFY(reading->descColorShown && reading->centringShown);
        QVERIFY(!reading->content.CenterDescription);
        // Without a heading or a shipping text the ad holds no colour for them, so their values in
        // the reading must not be taken as read from the ad.
        QVERIFY(!reading->headColorShown && !reading->shipColorShown);
        QVERIFY(!reading->content.DoRubyLane);
    }

    // Each row changes one part of the fixed frame and leaves the entries alone. The counter's
    // address occurs twice in the ad, and both places are changed.
    void otherVersionsAreRead_data()
    {
        QTest::addColumn<std::string>("from");
        QTest::addColumn<std::string>("to");
        QTest::newRow("version number") << std::string("Plakaro 3.0") << std::string("Plakaro 2.5");
        QTest::newRow("download address") << std::string("http://www.plakaro.example/download.html")
                                          << std::string("http://old.example/get.htm");
        QTest::newRow("counter address")
            << std::string("http://counter.plakaro.example") << std::string("http://hits.example");
    }

    void otherVersionsAreRead()
    {
        QFETCH(std::string, from);
        QFETCH(std::string, to);
        const AdContent typed = workedExample(false);
        const std::string ours = ComposeAd(typed);
        const auto reading = ReadAd(replaced(ours, from, to));
        QVERIFY(reading);
        QVERIFY(reading->otherVersion);
        QVERIFY(!reading->rewritten);
        // Composing again puts in the current frame, so the result must equal the unchanged ad and
        // not the altered one that was read.
        QCOMPARE(printable(ComposeAd(reading->content)), printable(ours));
    }

    // Each rewriting, applied to an ad: what must come back, and which entries are said to
    // have changed.
    void rewrittenAdsAreRead_data()
    {
        QTest::addColumn<std::string>("rewritten");
        QTest::addColumn<std::string>("heading");
        QTest::addColumn<std::string>("description");
        QTest::addColumn<int>("headColor");
        QTest::addColumn<bool>("headingChanged");
        QTest::addColumn<bool>("descriptionChanged");

        AdContent typed = workedExample(true);
        // Tags inside the description let a rewriting reach the seller's own text as well as the
        // frame, which is what the flags for changed entries are about.
        typed.Description = "Hand <b>blown</b><br>glass";
        const std::string ad = ComposeAd(typed);
        const std::string desc = typed.Description;

        std::string upper = ad;
        // The tags b, i and br are left out, so the description keeps its bytes and must not be
        // reported as changed.
        for (const char* tag : {"blockquote", "center", "font", "img", "table", "td", "tr"}) {
            const std::string name = QByteArray(tag).toUpper().toStdString();
            upper = replaced(replaced(upper, std::string("<") + tag, "<" + name),
                             std::string("</") + tag, "</" + name);
        }
        // The leading blank and the equals sign limit the replacement to attributes, so the same
        // words elsewhere stay as they are.
        for (const char* attribute : {"size", "color", "src", "align", "face", "href"})
            upper = replaced(upper, std::string(" ") + attribute + "=",
                             " " + QByteArray(attribute).toUpper().toStdString() + "=");
        QTest::newRow("tags in upper case")
            << upper << typed.Heading << std::string("Hand <b>blown</b><br>glass") << 0x0000FF
            << false << false;

        // Both kinds of quotes and lower-case digits are used; the values must come back without
        // quotes or #, with the colour still 0x0000FF.
        const std::string quoted =
            replaced(replaced(ad, "size=+2 color=FF0000", "size=\"+2\" color='#ff0000'"),
                     "src=vase.jpg", "src=\"vase.jpg\"");
        QTest::newRow("quoted attributes, colour with #")
            << quoted << typed.Heading << desc << 0x0000FF << false << false;

        // A break directly between two tags is dropped, also between the tags in the description.
        // The break and two blanks in front of "blown" shrink to one blank, which was not typed,
        // so the description counts as changed.
        QTest::newRow("line breaks between tags")
            << replaced(replaced(ad, "><", ">\r\n<"), "<b>blown", "<b>\n  blown") << typed.Heading
            << std::string("Hand <b> blown</b><br>glass") << 0x0000FF << false << true;

        QTest::newRow("blanks between tags")
            << replaced(ad, "<blockquote><center>", "<blockquote> <center> ") << typed.Heading
            << desc << 0x0000FF << false << false;

        // The tag comes back in its plain form, equal to what was typed, yet the description is
        // still reported as changed.
        QTest::newRow("<br/>") << replaced(ad, "<br>", "<br />") << typed.Heading << desc
                               << 0x0000FF << false << true;

        // The references come back as UTF-8, for example &#8364; as E2 82 AC. The quoted size is
        // needed too: with only the heading altered, the ad would be exactly what the composer
        // writes for a heading typed with these references, and they would have to be read
        // literally.
        QTest::newRow("character references")
            << replaced(replaced(ad, "Blue vase", "Blue &amp; caf&eacute; &#8364;"), "size=+2",
                        "size=\"+2\"")
            << std::string("Blue & caf\xC3\xA9 \xE2\x82\xAC") << desc << 0x0000FF << true << false;

        // The ad itself is untouched, but the text around it is enough to set the rewritten flag,
        // with no entry reported as changed.
        QTest::newRow("inside a page from a browser's clipboard")
            << "<html><body>\n<!--StartFragment-->" + ad + "<!--EndFragment-->\n</body></html>"
            << typed.Heading << desc << 0x0000FF << false << false;
    }

    void rewrittenAdsAreRead()
    {
        QFETCH(std::string, rewritten);
        QFETCH(std::string, heading);
        QFETCH(std::string, description);
        QFETCH(int, headColor);
        QFETCH(bool, headingChanged);
        QFETCH(bool, descriptionChanged);
        const auto reading = ReadAd(rewritten);
        // Checked first, since the lines below look into the reading and there is none if the text
        // was refused.
        QVERIFY2(reading, qPrintable(printable(rewritten)));
        QVERIFY(reading->rewritten);
        QCOMPARE(printable(reading->content.Heading), printable(heading));
        QCOMPARE(printable(reading->content.Description), printable(description));
        // The picture and the counter are the same in all rows, so they are checked here without
        // columns of their own.
        QCOMPARE(reading->content.Picture, std::string("vase.jpg"));
        QCOMPARE(reading->content.HeadColor, headColor);
        QVERIFY(reading->content.DoRubyLane);
        QCOMPARE(reading->changed.heading, headingChanged);
        QCOMPARE(reading->changed.description, descriptionChanged);
        QVERIFY(!reading->changed.picture && !reading->changed.shipping);
    }

    void otherTextsAreNoAds_data()
    {
        QTest::addColumn<std::string>("text");
        const std::string ad = ComposeAd(workedExample(true));
        QTest::newRow("empty") << std::string();
        QTest::newRow("words") << std::string("Blue vase, ten inches tall");
        QTest::newRow("only the opening tags") << std::string("<blockquote><center>");
        QTest::newRow("cut short") << ad.substr(0, ad.size() / 2);
        // Unlike another version number, other words in the footer mean that the text is no ad at
        // all.
        QTest::newRow("footer of another program") << replaced(ad, "created by", "made with");
        // One bad digit pair in the heading's colour refuses the whole text; the reader does not
        // fall back to a default colour.
        QTest::newRow("colour that is no colour") << replaced(ad, "FF0000", "FF00ZZ");
        QTest::newRow("a web page")
            << std::string("<html><body><blockquote>A quote</blockquote></body></html>");
    }

    void otherTextsAreNoAds()
    {
        QFETCH(std::string, text);
        QVERIFY(!ReadAd(text));
    }
};

QTEST_APPLESS_MAIN(TestAdReader)
#include "test_ad_reader.moc"
