/*
 * Checks what checkListing reports about a composed ad: which findings, for which entry, in what
 * order and in what words. Most tests start from cleanAd and loadedPictures, which together give
 * no findings, and change a few fields, so that a finding can be traced to the change. The content
 * goes through ComposeAd, and checkListing then gets the content, the composed text and a table of
 * picture states keyed by address. The tests share the process-wide default locale, which decides
 * how numbers in messages are written, so a test that changes it must put it back.
 */
#include "core/compose/AdComposer.h"
#include "core/listing/ListingCheck.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

Q_DECLARE_METATYPE(AdContent)
Q_DECLARE_METATYPE(PictureStatuses)
Q_DECLARE_METATYPE(std::size_t)
Q_DECLARE_METATYPE(std::string)

namespace {

const std::string TitlePicture = "https://pics.example/vase.jpg";
const std::string SecondPicture = "https://pics.example/base.jpg";
// Rows that turn the counter on store its state under this address, so it must match the address
// checkListing looks up for the counter.
const std::string CounterPicture = "http://counter.plakaro.example/box.gif";
// The summary eBay shows on phones; an ad without one gets a note.
const std::string Summary = R"(<div vocab="https://schema.org/" typeof="Product">)"
                            R"(<span property="description">Blue glass vase.</span></div>)";

// A row that replaces the description has to go through here. Otherwise the note about the missing
// summary would be one finding more than the row expects.
std::string withSummary(const std::string& description)
{
    return Summary + description;
}

// An ad with nothing to find: web pictures of a width marketplaces take, tags that balance (one
// of them across lines), and no counter.
AdContent cleanAd()
{
    AdContent c;
    c.Heading = "Blue <i>glass</i> vase";
    c.HeadColor = 0x0000FF;
    c.Picture = TitlePicture;
    // The font tag is opened in lower case and closed in upper case, so the clean ad also shows
    // that tag names are matched without regard to case.
    c.Description =
        withSummary("<b>Hand blown\r\nglass</b>, <font color=red>ten\r\n\r\ninches</FONT> tall");
    c.Picture2 = SecondPicture;
    c.Shipping = "Buyer pays <u>shipping</u>";
    c.DoRubyLane = false;
    return c;
}

PictureStatuses loadedPictures()
{
    // 700 is the widest picture that gives no finding; the row with 701 shows the other side of
    // that limit. The keys are the full addresses used in cleanAd.
    return {{TitlePicture, PictureStatus::loaded(500)},
            {SecondPicture, PictureStatus::loaded(700)}};
}

// A clean ad whose description makes the whole ad LENGTH bytes long with FILL (one or two bytes a
// character).
AdContent adOfLength(std::size_t length, const std::string& fill)
{
    AdContent c = cleanAd();
    c.Description = Summary + "x";
    // The composed size already counts the placeholder "x", so 1 is added back. If the ad with "x"
    // is 3,000 bytes and 500,000 are wanted, rest is 497,001, and 2,999 + 497,001 gives 500,000.
    // LENGTH must not be smaller than the ad without its filling, or the unsigned subtraction
    // wraps to a huge number.
    const std::size_t rest = length - ComposeAd(c).size() + 1;
    std::string filled;
    while (filled.size() + fill.size() <= rest)
        filled += fill;
    // Only whole copies of FILL are appended, so a character of several bytes is never cut in
    // half. What is left is shorter than FILL and is made up with one-byte letters: with the
    // two-byte "é" and an odd rest, a single "x".
    filled.append(rest - filled.size(), 'x');
    c.Description = Summary + filled;
    return c;
}

// Findings as "Entry name: message" lines, which is how the preview lists them.
QStringList described(const std::vector<ListingFinding>& findings)
{
    QStringList lines;
    for (const ListingFinding& finding : findings)
        lines << adEntryName(finding.entry) + QStringLiteral(": ") + finding.message;
    return lines;
}

} // namespace

// The findings test compares the complete list for small changes to the ad. The other tests look
// at wording, the length limit, number format and very large inputs.
class TestListingCheck : public QObject
{
    Q_OBJECT

private:
    using Change = std::function<void(AdContent&, PictureStatuses&)>;

    // Builds fresh copies for every row and lets CHANGE edit them in place, so one row's edits
    // can't leak into the next.
    static void addRow(const char* name, const Change& change, const QStringList& expected)
    {
        AdContent content = cleanAd();
        PictureStatuses pictures = loadedPictures();
        change(content, pictures);
        QTest::newRow(name) << content << pictures << expected;
    }

private slots:
    // The findings' numbers are written as the program's language writes them; the program sets
    // the default locale with its translation, and English is its source language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process, so it is handed back after the last test.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // Each row changes the clean ad; EXPECTED gives each finding as "Entry: " and a part of its
    // message that names what is wrong, in the order the findings must come.
    void findings_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<PictureStatuses>("pictures");
        QTest::addColumn<QStringList>("expected");

        addRow("clean ad", [](AdContent&, PictureStatuses&) {}, {});
        // The b and i tags close in the wrong order and still give no finding: what counts is that
        // each name is closed as often as it is opened, not how the tags nest. The text also mixes
        // all three line endings, one of them inside a tag.
        addRow("tags balanced across lines and in another order",
               [](AdContent& c, PictureStatuses&) {
                   c.Description = withSummary("<div>\r\n<b><i>one\nline</b></i>\r<span\r\n"
                                               "class=x>two</span>\r\n</div>");
               },
               {});
        // br and hr never need closing, and p, li, tr and td may be left open. The extra </p>
        // gives no finding either: p is opened once here and closed twice.
        addRow("void, self-closing and optional-close tags",
               [](AdContent& c, PictureStatuses&) {
                   c.Description =
                       withSummary("one<br>two<BR/><hr>three<p>four<ul><li>five<li>six</ul>"
                                   "<table><tr><td>seven<td>eight</table></p></p>");
               },
               {});
        // The <b> in the comment, the "a<b" and '</i>' in the script and the braces in the style
        // are not read as tags. The script is reported first although "3 < 5" stands earlier in
        // the text, so findings within an entry do not simply follow their place in it.
        addRow("comments, scripts and a less-than sign",
               [](AdContent& c, PictureStatuses&) {
                   c.Description =
                       withSummary("3 < 5 and <!-- <b> --> 7 > 2 <script>if (a<b) x = '</i>';"
                                   "</script><style>b { color: red }</style>");
               },
               // The tags balance; the script and the "<" are findings of their own.
               {"Description: <script> is active content", "Description: A “<” starts no tag"});
        addRow("tags in any case",
               [](AdContent& c, PictureStatuses&) {
                   c.Shipping = "<CENTER><A HREF=x>pay</a></Center>";
               },
               {});
        // The message quotes the whole path, blank included. A path that is no web address gets
        // this one finding and not the "cut short" one of the next row.
        addRow("picture on a Windows disk",
               [](AdContent& c, PictureStatuses&) { c.Picture = "C:\\My Pictures\\vase.jpg"; },
               {"Title Picture: “C:\\My Pictures\\vase.jpg” is not a web address"});
        // The picture's state is stored under the part before the blank, because that is the
        // address a browser would ask for. One entry therefore gives two findings: the cut
        // address, then the failure to load what is left of it.
        addRow("web address with a blank",
               [](AdContent& c, PictureStatuses& p) {
                   c.Picture = "https://pics.example/blue vase.jpg";
                   p["https://pics.example/blue"] = PictureStatus::failed("not found (404)");
               },
               {"Title Picture: “https://pics.example/blue vase.jpg” is cut short in the ad: a "
                "browser reads only “https://pics.example/blue”.",
                "Title Picture: “https://pics.example/blue” could not be loaded: not found (404)"});
        addRow("picture in a home folder",
               [](AdContent& c, PictureStatuses&) { c.Picture2 = "/home/anna/vase.jpg"; },
               {"Second Picture: “/home/anna/vase.jpg” is not a web address"});
        addRow("picture as a file address",
               [](AdContent& c, PictureStatuses&) { c.Picture = "file:///home/anna/vase.jpg"; },
               {"Title Picture: “file:///home/anna/vase.jpg” is not a web address"});
        // A relative address counts as not being on the web, in the description's own tags just as
        // in the picture entries.
        addRow("picture in the description's own img tag, on disk",
               [](AdContent& c, PictureStatuses&) {
                   c.Description = withSummary("Back: <img src=back.jpg>");
               },
               {"Description: “back.jpg” is not a web address"});
        addRow("bare file name", [](AdContent& c, PictureStatuses&) { c.Picture = "vase.jpg"; },
               {"Title Picture: “vase.jpg” is not a web address"});
        // Leading blanks and quotes are dropped before the address is judged, so the message shows
        // the bare address and there is no "cut short" finding.
        addRow("quoted address with blanks before it",
               [](AdContent& c, PictureStatuses& p) {
                   c.Picture = "  \"http://pics.example/vase.jpg\"";
                   p["http://pics.example/vase.jpg"] = PictureStatus::loaded(300);
               },
               {"Title Picture: “http://pics.example/vase.jpg” starts with http://"});
        // The scheme is recognised in capitals too, while the message repeats the address as it
        // was typed.
        addRow("plain http picture",
               [](AdContent& c, PictureStatuses& p) {
                   c.Picture2 = "HTTP://pics.example/base.jpg";
                   p["HTTP://pics.example/base.jpg"] = PictureStatus::loaded(300);
               },
               {"Second Picture: “HTTP://pics.example/base.jpg” starts with http://"});
        addRow("picture not found",
               [](AdContent&, PictureStatuses& p) {
                   p[TitlePicture] = PictureStatus::failed("not found (404)");
               },
               {"Title Picture: “https://pics.example/vase.jpg” could not be loaded: not found "
                "(404)"});
        // Both faults of one picture are reported, and the one about http comes before the one
        // about loading.
        addRow("plain http picture that timed out",
               [](AdContent& c, PictureStatuses& p) {
                   c.Picture = "http://pics.example/vase.jpg";
                   p["http://pics.example/vase.jpg"] = PictureStatus::failed("timed out");
               },
               {"Title Picture: “http://pics.example/vase.jpg” starts with http://",
                "Title Picture: “http://pics.example/vase.jpg” could not be loaded: timed out"});
        addRow(
            "picture wider than marketplaces take",
            [](AdContent&, PictureStatuses& p) { p[SecondPicture] = PictureStatus::loaded(701); },
            {"Second Picture: “https://pics.example/base.jpg” is 701 pixels wide"});
        // An address with no entry in the table has no known state yet. That must not be reported
        // as a failure, so the list stays empty.
        addRow("pictures still loading", [](AdContent&, PictureStatuses& p) { p.clear(); }, {});
        addRow("heading opens a tag",
               [](AdContent& c, PictureStatuses&) { c.Heading = "Blue <b>vase"; },
               {"Heading: <b> is opened and not closed"});
        addRow("description closes a tag it did not open",
               [](AdContent& c, PictureStatuses&) {
                   c.Description = withSummary("ten inches</font> tall");
               },
               {"Description: </font> closes a tag that was not opened"});
        // Only the divs are reported: opened twice and closed zero times, so 2 - 0 = 2. The table
        // is closed, and tr and td need no closing tag.
        addRow("shipping leaves a table and two divs open",
               [](AdContent& c, PictureStatuses&) {
                   c.Shipping = "<div><table><tr><td>Ground<div>Air\r\n</table>";
               },
               {"Shipping And Payment Info: <div> is opened 2 times more than it is closed"});
        // Pictures in the description are looked up in the same table as the two picture entries,
        // under the address inside the quotes.
        addRow("description shows a picture of its own",
               [](AdContent& c, PictureStatuses& p) {
                   c.Description =
                       withSummary("Side view: <IMG SRC='http://pics.example/side.jpg'>");
                   p["http://pics.example/side.jpg"] = PictureStatus::failed("not an image");
               },
               {"Description: “http://pics.example/side.jpg” starts with http://",
                "Description: “http://pics.example/side.jpg” could not be loaded: not an image"});
        addRow("counter that cannot be loaded",
               [](AdContent& c, PictureStatuses& p) {
                   c.DoRubyLane = true;
                   p[CounterPicture] = PictureStatus::failed("no network");
               },
               {"Ruby Lane Counter: “http://counter.plakaro.example/box.gif” could not be loaded: "
                "no network"});
        addRow("counter that loads",
               [](AdContent& c, PictureStatuses& p) {
                   c.DoRubyLane = true;
                   p[CounterPicture] = PictureStatus::loaded(60);
               },
               {});
        // The entries are edited in a mixed order, but findings must come as heading, title
        // picture, description, second picture and shipping.
        addRow("findings in the order of the entries",
               [](AdContent& c, PictureStatuses&) {
                   c.Shipping = "<b>free";
                   c.Picture2 = "base.jpg";
                   c.Description = withSummary("</i>");
                   c.Heading = "<u>Vase";
                   c.Picture = "vase.jpg";
               },
               {"Heading: <u> is opened", "Title Picture: “vase.jpg” is not",
                "Description: </i> closes", "Second Picture: “base.jpg” is not",
                "Shipping And Payment Info: <b> is opened"});
    }

    void findings()
    {
        QFETCH(AdContent, content);
        QFETCH(PictureStatuses, pictures);
        QFETCH(QStringList, expected);
        const std::string ad = ComposeAd(content);
        const QStringList found = described(checkListing(content, ad, pictures));
        // The sizes are compared first because QVERIFY2 leaves the function when it fails, which
        // keeps expected[i] below within range. The failure message lists every finding.
        QVERIFY2(found.size() == expected.size(), qPrintable(found.join('\n')));
        // Rows give only the beginning of a message, so its explanation can be reworded without
        // touching them. messagesSayWhy checks full texts.
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i]));
    }

    // The reader is told why each kind of finding matters.
    void messagesSayWhy_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<QString>("message");
        AdContent local = cleanAd();
        local.Picture = "vase.jpg";
        QTest::newRow("not a web address")
            << local
            << "“vase.jpg” is not a web address: buyers cannot see a picture on the seller's "
               "computer.";
        // loadedPictures knows only the https form of this address. The http form has no state, so
        // the scheme is the one thing to report.
        AdContent plain = cleanAd();
        plain.Picture = "http://pics.example/vase.jpg";
        QTest::newRow("http")
            << plain
            << "“http://pics.example/vase.jpg” starts with http://: marketplaces increasingly "
               "accept only https addresses.";
        AdContent open = cleanAd();
        open.Heading = "<font color=red>Vase";
        QTest::newRow("open tag")
            << open << "<font> is opened and not closed: the rest of the ad changes its look.";
        AdContent stray = cleanAd();
        stray.Shipping = "</center>Paid";
        QTest::newRow("stray closing tag")
            << stray
            << "</center> closes a tag that was not opened: the rest of the ad changes its look.";
    }

    void messagesSayWhy()
    {
        QFETCH(AdContent, content);
        QFETCH(QString, message);
        const auto findings = checkListing(content, ComposeAd(content), loadedPictures());
        // Guards the call to front(), which must not be made on an empty list, and shows that the
        // row has exactly one fault.
        QCOMPARE(findings.size(), std::size_t(1));
        QCOMPARE(findings.front().message, message);
    }

    void adLength_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<std::size_t>("bytes");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("at the limit") << adOfLength(500000, "x") << std::size_t(500000) << false;
        QTest::newRow("one character over")
            << adOfLength(500001, "x") << std::size_t(500001) << true;
        // "é" takes two bytes in UTF-8: more bytes than the limit, fewer characters.
        QTest::newRow("over in bytes only")
            << adOfLength(600000, "\xC3\xA9") << std::size_t(600000) << false;
        // An emoji is one character, four bytes in UTF-8 and two units in UTF-16: 300,000 of
        // them are over the limit in bytes and in UTF-16 units, not in characters.
        QTest::newRow("over in bytes and UTF-16 units only")
            << adOfLength(1'200'400, "\xF0\x9F\x98\x80") << std::size_t(1'200'400) << false;
        // Plain ASCII, so bytes and characters are equal in number, and even an ad twenty times
        // the limit gives a single finding.
        QTest::newRow("ten megabytes")
            << adOfLength(10'000'000, "Vase ") << std::size_t(10'000'000) << true;
    }

    void adLength()
    {
        QFETCH(AdContent, content);
        QFETCH(std::size_t, bytes);
        QFETCH(bool, tooLong);
        const std::string ad = ComposeAd(content);
        // adOfLength relies on ComposeAd copying the description byte for byte. If that changed,
        // the row would fail here and not at the limit itself.
        QCOMPARE(ad.size(), bytes);
        const auto findings = checkListing(content, ad, loadedPictures());
        QCOMPARE(findings.size(), std::size_t(tooLong ? 1 : 0));
        if (tooLong) {
            // The length is a property of the composed ad, so it is reported for the whole ad and
            // not for the entry that happens to be long.
            QCOMPARE(findings.front().entry, AdEntry::WholeAd);
            // The comma comes from the US English locale set in initTestCase.
            QVERIFY2(findings.front().message.contains("at most 500,000 characters"),
                     qPrintable(findings.front().message));
        }
    }

    void numbersFollowTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("limit");
        QTest::newRow("English") << QLocale(QLocale::English) << QStringLiteral("500,000");
        QTest::newRow("German") << QLocale(QLocale::German) << QStringLiteral("500.000");
        // The French separator is a kind of no-break space, and which one depends on Qt's locale
        // data. Asking QLocale keeps the row valid with either, and the check below makes sure it
        // really is a space.
        const QChar french = QLocale(QLocale::French).groupSeparator().front();
        QVERIFY(french.isSpace());
        QTest::newRow("French") << QLocale(QLocale::French)
                                << QStringLiteral("500") + french + QStringLiteral("000");
    }

    void numbersFollowTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, limit);
        QLocale::setDefault(locale);
        const AdContent content = adOfLength(500001, "x");
        const auto findings = checkListing(content, ComposeAd(content), loadedPictures());
        // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
        // other language in place for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(findings.size(), std::size_t(1));
        QVERIFY2(findings.front().message.contains(limit), qPrintable(findings.front().message));
    }

    // A flood of one kind of finding keeps the first thousand, then says how many more there
    // are, and hides no finding of another kind.
    void floodsAreBounded_data()
    {
        QTest::addColumn<std::string>("flood");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");

        // Joins TIMES copies of PIECE. The full size is reserved first, so the text is not
        // reallocated while it grows.
        const auto repeated = [](const std::string& piece, int times) {
            std::string text;
            text.reserve(piece.size() * static_cast<std::size_t>(times));
            for (int i = 0; i < times; ++i)
                text += piece;
            return text;
        };
        // 1 << 20 is 1,048,576 signs. With 1,000 kept, the closing line has to speak of 1,047,576
        // more.
        QTest::newRow("1 MB of <")
            << std::string(1 << 20, '<') << (1 << 20) << QStringLiteral("A “<” starts no tag");
        // Findings are counted per attribute and not per tag, so this single tag gives 100,000 of
        // them. The b is closed, which keeps tag balance out of the result.
        QTest::newRow("event attributes in one tag")
            << "<b" + repeated(" onclick=x", 100000) + ">b</b>" << 100000
            << QStringLiteral("The attribute onclick runs a script");
        QTest::newRow("event attributes in many tags")
            << repeated("<i onmouseover=x>i</i>", 50000) << 50000
            << QStringLiteral("The attribute onmouseover runs a script");
        // The same address repeated is counted each time; duplicates are not merged before the
        // limit applies.
        QTest::newRow("plain links") << repeated("<a href=http://x.example/>a</a>", 20000) << 20000
                                     << QStringLiteral("starts with http://");
        QTest::newRow("pictures on this computer")
            << repeated("<img src=C:/a.jpg>", 20000) << 20000 << QStringLiteral("is not a web");
    }

    void floodsAreBounded()
    {
        QFETCH(std::string, flood);
        QFETCH(int, count);
        QFETCH(QString, message);
        AdContent content = cleanAd();
        content.Description = withSummary(flood);
        // One fault in a different entry, which must survive the flood in the description.
        content.Shipping = "Buyer pays <u>shipping";
        const std::vector<ListingFinding> findings =
            checkListing(content, ComposeAd(content), loadedPictures());

        const auto flooded = std::count_if(findings.begin(), findings.end(), [&](const auto& f) {
            return f.entry == AdEntry::Description && f.message.contains(message);
        });
        // Exactly the limit, which also means that the closing "more like these" line does not
        // repeat the text of its kind, or it would be counted here too.
        QCOMPARE(flooded, 1000);
        const auto more = std::find_if(findings.begin(), findings.end(), [](const auto& f) {
            return f.entry == AdEntry::Description && f.message.contains("more like these");
        });
        QVERIFY(more != findings.end());
        // Grouped as the language groups digits.
        QCOMPARE(QString(more->message).remove(QRegularExpression(QStringLiteral("\\D"))),
                 QString::number(count - 1000));
        // The closing line stands for many findings at once and must carry no fix.
        QVERIFY(!more->fix);
        // The other entry's fault is still there, and before every note.
        QVERIFY(std::any_of(findings.begin(), findings.end(), [](const auto& f) {
            return f.entry == AdEntry::Shipping && f.message.contains("<u> is opened");
        }));
        // Leaves room for two kinds at their limit, each with a closing line, plus the shipping
        // fault: 2 x 1,001 + 1 = 2,003. A third full kind would break the bound.
        QVERIFY(findings.size() < 2100);
    }

    // The check reads the ad and never changes it.
    void adStaysAsComposed()
    {
        AdContent content = cleanAd();
        content.Heading = "<b>Vase";
        content.Picture = "C:\\vase.jpg";
        const std::string ad = ComposeAd(content);
        const std::string copy = ad;
        // The unclosed tag and the disk path make sure the check has something to report, even
        // with no picture states at all. An ad without findings would prove less.
        QVERIFY(!checkListing(content, ad, {}).empty());
        QCOMPARE(ad, copy);
        // Composing again after the check gives the same bytes, so the content was left alone too.
        QCOMPARE(ad, ComposeAd(content));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestListingCheck)
#include "test_listing_check.moc"
