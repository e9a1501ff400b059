/*
 * Tests which findings the listing check reports for an ad under the eBay profile and under the
 * one for other HTML sites, and what the fixes do to the ad's text. An ad starts as cleanAd, gets
 * one or more entries changed and goes through check, which composes it and returns the findings
 * in order. Where a finding carries a fix, editedText applies it to the entry, and the fixed ad is
 * checked again. Other tests call editedText and firstSentences directly, without an ad. No ad is
 * kept from one test to the next, so the tests don't depend on their order.
 */
#include "core/compose/AdComposer.h"
#include "core/listing/ListingCheck.h"
#include "core/listing/MobileSummary.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <string>

// Qt Test keeps the columns of a data table as QVariant values, so addColumn and QFETCH need these
// types known to Qt's meta-type system.
Q_DECLARE_METATYPE(AdContent)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(AdEntry)

namespace {

// Descriptions in these tests begin with this so that eBay's finding about a missing mobile
// summary stays away. A row that replaces the whole description without it gets that finding as
// well.
const std::string Summary = R"(<div vocab="https://schema.org/" typeof="Product">)"
                            R"(<span property="description">Blue glass vase.</span></div>)";

// An ad that breaks no rule of any profile.
AdContent cleanAd()
{
    // Rows count findings exactly, so a rule that starts to object to something in here makes rows
    // fail that have nothing to do with it. The description holds a line break and an unquoted
    // https link, which both profiles have to accept.
    AdContent c;
    c.Heading = "Blue glass vase";
    c.Picture = "https://pics.example/vase.jpg";
    c.Description = Summary + "Hand blown.\r\n<a href=https://pics.example/big.jpg>Bigger</a>";
    c.Shipping = "Buyer pays shipping";
    return c;
}

// Makes text of exactly the given length, with a blank as every fifth character. fill(800) ends in
// a blank (799 % 5 is 4) and fill(801) ends in a letter, so the 801st character is one that
// trimming blanks at the end would not take away.
std::string fill(std::size_t characters)
{
    std::string text;
    for (std::size_t i = 0; i < characters; ++i)
        text += i % 5 == 4 ? ' ' : 'a';
    return text;
}

// Puts the text in unescaped, so markup passed in becomes part of the summary. The markup around
// it is the same as in Summary, and fixes_data expects the added summary to match it byte for
// byte.
std::string summaryOf(const std::string& text)
{
    return R"(<div vocab="https://schema.org/" typeof="Product"><span property="description">)" +
           text + "</span></div>";
}

// Gives findings the form that the rows of rules_data are written in. The entry's display name
// comes first, which can differ from the field's name: Shipping reads "Shipping And Payment Info".
QStringList described(const std::vector<ListingFinding>& findings)
{
    QStringList lines;
    for (const ListingFinding& finding : findings)
        lines << adEntryName(finding.entry) + QStringLiteral(": ") + finding.message;
    return lines;
}

// Composes the ad from the same content that it hands over, so the entries and the composed page
// always agree.
std::vector<ListingFinding> check(std::string_view profile, const AdContent& content)
{
    return checkListing(listingProfile(profile), content, ComposeAd(content), {});
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first, to fill the
// table for the slot it is named after. The names given to addColumn must match the variable names
// in QFETCH. addRow is not a slot, so it is not run as a test.
class TestListingProfiles : public QObject
{
    Q_OBJECT

private:
    using Change = std::function<void(AdContent&)>;

    // One row, checked under eBay and under "Other HTML site".
    static void addRow(const char* name, const Change& change, const QStringList& ebay,
                       const QStringList& other)
    {
        // The change is made here, on a fresh ad, so nothing carries over from one row to the next
        // and the table holds finished ads, not functions.
        AdContent content = cleanAd();
        change(content);
        QTest::newRow(name) << content << ebay << other;
    }

private slots:
    void profiles()
    {
        // The order of the profiles is fixed as well as their number: eBay comes first.
        QCOMPARE(listingProfiles().size(), std::size_t(2));
        QCOMPARE(listingProfiles()[0].displayName(), QStringLiteral("eBay"));
        QCOMPARE(listingProfiles()[1].displayName(), QStringLiteral("Other HTML site"));
        QCOMPARE(listingProfile("ebay").id, ebayProfileId);
        QCOMPARE(listingProfile("other-html").id, otherSiteProfileId);
        // An id that matches no profile falls back to eBay. The display name is no id, so "Other
        // HTML site" gives eBay too.
        QCOMPARE(listingProfile("").id, ebayProfileId);
        QCOMPARE(listingProfile("Other HTML site").id, ebayProfileId);
    }

    // EBAY and OTHER give each finding as "Entry: " and the start of its message, in order.
    void rules_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<QStringList>("ebay");
        QTest::addColumn<QStringList>("other");

        // The baseline for the other rows: if this one fails, look at cleanAd or at a rule that
        // has become too strict before looking at the others.
        addRow("clean ad", [](AdContent&) {}, {}, {});
        // The tag is written in capitals and the message names it in small letters, so tag names
        // are matched without regard to case.
        addRow("the seller's own script",
               [](AdContent& c) { c.Description += "<SCRIPT>alert(1)</SCRIPT>"; },
               {"Description: <script> is active content"},
               {"Description: <script> is active content"});
        for (const char* element : {"iframe", "frame", "embed", "object", "applet", "form", "input",
                                    "select", "textarea", "button"}) {
            // A std::string lets the lambda below build the tag with + and capture its own copy.
            const std::string tag = element;
            const QString expected = QStringLiteral("Shipping And Payment Info: <%1> is active "
                                                    "content")
                                         .arg(QString::fromLatin1(element));
            // The end tag is written even for input and embed, which take none in HTML, and the
            // row still expects a single finding.
            addRow(element,
                   [tag](AdContent& c) { c.Shipping += " <" + tag + " name=x></" + tag + ">"; },
                   {expected}, {expected});
        }
        // The value is " Refresh", with a leading blank and a capital. It has to be trimmed and
        // compared without case to count as refresh, and the message shows it in that cleaned
        // form.
        addRow("meta refresh",
               [](AdContent& c) {
                   c.Heading += R"(<meta http-equiv=" Refresh" content="0;url=https://x.example">)";
               },
               {"Heading: <meta http-equiv=\"refresh\"> sends the buyer"},
               {"Heading: <meta http-equiv=\"refresh\"> sends the buyer"});
        // Only the refresh kind is reported, so a meta element as such has to pass.
        addRow("meta of another kind",
               [](AdContent& c) { c.Heading += R"(<meta name="keywords" content="vase">)"; }, {},
               {});
        addRow("base", [](AdContent& c) { c.Heading += "<base href=https://x.example/>"; },
               {"Heading: <base> changes where"}, {"Heading: <base> changes where"});
        // One attribute is quoted and in mixed case, the other is unquoted and the last in its
        // tag. Each gives its own finding, in the order of the text.
        addRow("event attributes",
               [](AdContent& c) {
                   c.Description += "<b onClick=\"go()\">a</b><img src=https://a.example/b.png "
                                    "onerror=x>";
               },
               {"Description: The attribute onclick runs a script",
                "Description: The attribute onerror runs a script"},
               {"Description: The attribute onclick runs a script",
                "Description: The attribute onerror runs a script"});
        addRow("event attributes in capitals",
               [](AdContent& c) {
                   c.Description += "<b ONCLICK=go()>a</b><img OnLoad=x "
                                    "src=https://a.example/b.png>";
               },
               {"Description: The attribute onclick runs a script",
                "Description: The attribute onload runs a script"},
               {"Description: The attribute onclick runs a script",
                "Description: The attribute onload runs a script"});
        // Four ways to write a script address: a leading blank with mixed case, a tab inside the
        // scheme, and character references for its first letter (&#118; is v, &#106; is j). They
        // have to be decoded and stripped of such blanks before the scheme is compared. The image
        // gives two findings, and the one that it is not a web address comes after all four script
        // findings, although the image is the third address in the text.
        addRow("script addresses",
               [](AdContent& c) {
                   c.Description += "<a href=\" JavaScript:go()\">a</a><a href='java\tscript:x'>"
                                    "b</a><img src=&#118;bscript:x><a href=&#106;avascript:y>c</a>";
               },
               {"Description: href gives a script address", "Description: href gives a script",
                "Description: src gives a script", "Description: href gives a script",
                "Description: “vbscript:x” is not a web address"},
               {"Description: href gives a script address", "Description: href gives a script",
                "Description: src gives a script", "Description: href gives a script",
                "Description: “vbscript:x” is not a web address"});
        // Near misses that a plain search for "script" or "on" would report: words in the text, an
        // element whose name merely begins with script, an attribute that ends in onclick, an
        // attribute's value that looks like markup, and a tag inside a comment.
        addRow("onion, script and on in the text, not in markup",
               [](AdContent& c) {
                   c.Description += " onion soup, a manuscript, a <b>description</b> of "
                                    "javascript: and on=off <scripture>x</scripture> "
                                    "<a data-onclick=x title=\"onload=1\">y</a> <!-- <script> -->";
               },
               {}, {});
        // The expected text is the whole message here, not just its start. The other profile
        // accepts http links, hence its empty list.
        addRow("a plain http link",
               [](AdContent& c) { c.Shipping += " <a href=\"http://rates.example/\">Rates</a>"; },
               {"Shipping And Payment Info: The link “http://rates.example/” starts with http://: "
                "eBay takes only https links."},
               {});
        // The scheme is compared without case, and an address without a scheme is not taken for
        // http.
        addRow("https and relative links",
               [](AdContent& c) {
                   c.Shipping += " <a href=HTTPS://rates.example/>Rates</a> <a href=#terms>T</a>";
               },
               {}, {});
        // The width is read from a quoted attribute, from a style and from an unquoted attribute.
        // 701 is the smallest whole number that is too wide.
        addRow("widths over 700 pixels",
               [](AdContent& c) {
                   c.Description += "<table width=\"900\"><tr><td>x</td></tr></table>"
                                    "<div style=\"color: red; width: 750px\">y</div>"
                                    "<img src=https://a.example/c.png width=701>";
               },
               {"Description: <table> is 900 pixels wide: eBay asks for at most 700 pixels.",
                "Description: <div> is 750 pixels wide", "Description: <img> is 701 pixels wide"},
               {});
        // The limit itself is allowed: 700 passes. Percentages and em are not pixels, so 100% and
        // 90em pass. "max-width: 900px" contains "width: 900px", so the style has to be split into
        // properties and not just searched.
        addRow("widths eBay takes",
               [](AdContent& c) {
                   c.Description += "<table width=\"700\"><tr><td width=100%>x</td></tr></table>"
                                    "<div style=\"max-width: 900px; width:700px\">y</div>"
                                    "<div style=\"width: 90em\">z</div>";
               },
               {}, {});
        addRow("no mobile summary", [](AdContent& c) { c.Description = "Hand blown."; },
               {"Description: There is no mobile summary: phones show a summary of at most 800 "
                "characters, and without one eBay picks the text itself."},
               {});
        addRow("summary of exactly 800 characters",
               [](AdContent& c) { c.Description = summaryOf(fill(800)) + "Hand blown."; }, {}, {});
        // Counts characters, not bytes: 396 letters and 404 two-byte letters make 800 characters
        // but 1204 bytes. The list and line break tags must not count either, as even one
        // character more would go over the limit.
        addRow("summary of 800 characters in two-byte letters and a list",
               [](AdContent& c) {
                   c.Description = summaryOf("<ul><li>" + std::string(396, 'a') + "<li>" +
                                             [] {
                                                 std::string e;
                                                 for (int i = 0; i < 404; ++i)
                                                     e += "\xC3\xA9";
                                                 return e;
                                             }() +
                                             "</ul><br>") +
                                   "Hand blown.";
               },
               {}, {});
        addRow("summary of 801 characters",
               [](AdContent& c) { c.Description = summaryOf(fill(801)) + "Hand blown."; },
               {"Description: The mobile summary is 801 characters long: phones show at most "
                "800."},
               {});
        // The same limits on markup let the row above pass with ul, li and br, while b is
        // reported.
        addRow("summary holding bold text",
               [](AdContent& c) {
                   c.Description = summaryOf("Blue <b>glass</b> vase") + "Hand blown.";
               },
               {"Description: The mobile summary holds <b>: only lists and line breaks"}, {});
        // The "<" is followed by a blank, so it can't open a tag. Only eBay's profile mentions it.
        addRow("a less-than sign that starts no tag",
               [](AdContent& c) { c.Heading = "Vase < 10 inches"; },
               {"Heading: A “<” starts no tag"}, {});
        // The description is replaced as a whole, summary included, so several rules meet in one
        // entry. The other profile keeps the first two findings and drops the three that only eBay
        // makes.
        addRow(
            "script, onclick, http link, wide table, no summary",
            [](AdContent& c) {
                c.Description = "Blue vase.<script>go()</script> <b onclick=go()>Look</b> "
                                "<a href=http://shop.example/>shop</a> "
                                "<table width=900><tr><td>x</td></tr></table>";
            },
            {"Description: <script> is active content", "Description: The attribute onclick runs",
             "Description: The link “http://shop.example/” starts with http://",
             "Description: <table> is 900 pixels wide", "Description: There is no mobile"},
            {"Description: <script> is active content", "Description: The attribute onclick runs"});
        // The picture and the shipping text have faults, the heading and the description only
        // notes. The heading therefore comes third, though it is an entry of its own with a
        // finding just like the others, and within each group the picture stands before shipping
        // and the heading before the description.
        addRow("faults before notes, each in the order of the entries",
               [](AdContent& c) {
                   c.Heading = "Vase < 10 inches";
                   c.Description = "Hand blown.";
                   c.Shipping = "<b>Free";
                   c.Picture = "vase.jpg";
               },
               {"Title Picture: “vase.jpg” is not a web address",
                "Shipping And Payment Info: <b> is opened", "Heading: A “<” starts no tag",
                "Description: There is no mobile summary"},
               {"Title Picture: “vase.jpg” is not a web address",
                "Shipping And Payment Info: <b> is opened"});
        addRow("http picture", [](AdContent& c) { c.Picture2 = "http://pics.example/b.jpg"; },
               {"Second Picture: “http://pics.example/b.jpg” starts with http://"}, {});
    }

    // Runs each ad under both profiles. The sizes are compared first, so that found[i] and
    // expected[i] exist for each i and a surplus finding fails the test with the full list
    // printed. After that only the start of each text has to match, which lets rows leave out the
    // end of long messages.
    void rules()
    {
        QFETCH(AdContent, content);
        QFETCH(QStringList, ebay);
        QFETCH(QStringList, other);
        for (const auto& [profile, expected] :
             {std::pair{ebayProfileId, ebay}, std::pair{otherSiteProfileId, other}}) {
            const QStringList found = described(check(profile, content));
            QVERIFY2(found.size() == expected.size(),
                     qPrintable(QString::fromLatin1(profile) + ":\n" + found.join('\n')));
            for (qsizetype i = 0; i < found.size(); ++i)
                QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i]));
        }
    }

    // Each finding names the words around its problem.
    void wordsAroundTheProblem()
    {
        // The bold tag stands in the middle of a long sentence, so the context is cut on both
        // sides. It is cut between words, and each cut is marked with an ellipsis.
        AdContent content = cleanAd();
        content.Description = Summary + "The vase is hand blown in Murano by a master "
                                        "<b onclick=go()>glass</b> blower of the old school, "
                                        "signed at the foot";
        const auto findings = check(ebayProfileId, content);
        QCOMPARE(findings.size(), std::size_t(1));
        QCOMPARE(findings.front().context,
                 QStringLiteral(
                     "…blown in Murano by a master <b onclick=go()>glass</b> blower of the old…"));
        QCOMPARE(findings.front().severity, ListingFinding::Severity::Fault);

        // The sign stands near the end of the text, so the context runs to the end without an
        // ellipsis there. On the left it reaches back through the markup into the summary, since
        // it is taken from the raw text.
        content.Description = Summary + "Five < six";
        const auto notes = check(ebayProfileId, content);
        QCOMPARE(notes.size(), std::size_t(1));
        QCOMPARE(notes.front().severity, ListingFinding::Severity::Note);
        QCOMPARE(notes.front().context, QStringLiteral("…glass vase.</span></div>Five < six"));
    }

    // Each fix changes only its entry, and what it changes is gone from the next check.
    void fixes_data()
    {
        QTest::addColumn<AdContent>("content");
        QTest::addColumn<QString>("label");
        QTest::addColumn<AdEntry>("entry");
        QTest::addColumn<std::string>("fixed");

        // The "</b>" inside the script is a string and not an end tag, so the script must be
        // skipped up to its own end tag. Element and content go together, leaving "Vase tall".
        AdContent script = cleanAd();
        script.Description = Summary + "Vase<script>go('</b>')</script> tall";
        QTest::newRow("remove a script")
            << script << "Remove <script>" << AdEntry::Description << Summary + "Vase tall";
        // The line break and blank before the attribute go with it. The blank before class stays,
        // so exactly one separates it from the tag name.
        AdContent attribute = cleanAd();
        attribute.Heading = "Blue <b\r\n onclick=\"go()\" class=x>vase</b>";
        QTest::newRow("remove an event attribute")
            << attribute << "Remove onclick" << AdEntry::Heading
            << std::string("Blue <b class=x>vase</b>");
        // Unlike a script, a form loses only its two tags, and the text between them stays.
        AdContent form = cleanAd();
        form.Shipping = "<form action=https://x.example>Paid by card</form> only";
        QTest::newRow("remove a form, keep its text")
            << form << "Remove <form>" << AdEntry::Shipping << std::string("Paid by card only");
        // Only the attribute goes. The element stays as a bare <a>, so its end tag still has a
        // partner.
        AdContent address = cleanAd();
        address.Shipping = "<a href=javascript:go()>Rates</a>";
        QTest::newRow("remove a script address")
            << address << "Remove href" << AdEntry::Shipping << std::string("<a>Rates</a>");
        // The fix only inserts an "s" after the scheme. Blanks, quotes and the capitals of HTTP
        // stay as they were, which gives "HTTPs".
        AdContent plain = cleanAd();
        plain.Picture = "  'HTTP://pics.example/vase.jpg'";
        QTest::newRow("https for a picture entry")
            << plain << "Use https" << AdEntry::Picture
            << std::string("  'HTTPs://pics.example/vase.jpg'");
        AdContent inText = cleanAd();
        inText.Description = Summary + "Side: <img src=\"http://pics.example/s.jpg\">";
        QTest::newRow("https for a picture in the description")
            << inText << "Use https" << AdEntry::Description
            << Summary + "Side: <img src=\"https://pics.example/s.jpg\">";
        // The new summary goes in front and the old description follows unchanged. In the summary
        // the tags are dropped without leaving a blank ("glass." and not "glass ."), and line
        // breaks turn into single blanks.
        AdContent noSummary = cleanAd();
        noSummary.Description = "Hand blown <b>glass</b>.\r\nTen\r\ninches tall! <i>Signed</i>";
        QTest::newRow("add a mobile summary")
            << noSummary << "Add a mobile summary" << AdEntry::Description
            << summaryOf("Hand blown glass. Ten inches tall! Signed") + noSummary.Description;
        AdContent lessThan = cleanAd();
        lessThan.Heading = "Vase < 10 in";
        QTest::newRow("write a less-than sign as a reference")
            << lessThan << "Write &lt;" << AdEntry::Heading << std::string("Vase &lt; 10 in");
    }

    // Needs ads with exactly one finding under eBay, so that front() is the one the row is about
    // and the ad is free of findings once it is fixed.
    void fixes()
    {
        QFETCH(AdContent, content);
        QFETCH(QString, label);
        QFETCH(AdEntry, entry);
        QFETCH(std::string, fixed);
        const auto findings = check(ebayProfileId, content);
        QCOMPARE(findings.size(), std::size_t(1));
        // QVERIFY leaves the test function when it fails, so the next line never dereferences an
        // empty fix.
        QVERIFY(findings.front().fix);
        const ListingFix& fix = *findings.front().fix;
        QCOMPARE(fix.label, label);
        QCOMPARE(fix.edit.entry, entry);
        QCOMPARE(findings.front().entry, entry);

        AdContent after = content;
        // Gives no text if the edit doesn't fit the entry, hence the check before *edited is read.
        const std::optional<std::string> edited = editedText(*entryText(after, entry), fix.edit);
        QVERIFY(edited);
        QCOMPARE(*edited, fixed);
        *entryText(after, entry) = *edited;
        // Nothing else of the ad changes.
        *entryText(content, entry) = fixed;
        QCOMPARE(ComposeAd(after), ComposeAd(content));
        // The fixed text is held to all of eBay's rules, so a fix that cures one problem and
        // causes another fails here, such as an added summary that is too long or holds bold text.
        QVERIFY2(check(ebayProfileId, after).empty(),
                 qPrintable(described(check(ebayProfileId, after)).join('\n')));
    }

    void httpsFixNamesBothAddresses()
    {
        AdContent content = cleanAd();
        content.Picture = "http://pics.example/vase.jpg";
        const auto findings = check(ebayProfileId, content);
        QCOMPARE(findings.size(), std::size_t(1));
        // The fix carries the two addresses beside its edit: the plain one as the entry has it,
        // and the same one with https.
        QCOMPARE(findings.front().fix->kind, ListingFix::Kind::UseHttps);
        QCOMPARE(findings.front().fix->plainAddress, content.Picture);
        QCOMPARE(findings.front().fix->secureAddress, "https://pics.example/vase.jpg");
    }

    // An address written with references has no place to put the "s" in.
    void noHttpsFixWhereTheSchemeIsWrittenOtherwise()
    {
        AdContent content = cleanAd();
        content.Description = Summary + "<img src=&#104;ttp://pics.example/s.jpg>";
        const auto findings = check(ebayProfileId, content);
        QCOMPARE(findings.size(), std::size_t(1));
        QVERIFY(!findings.front().fix);
    }

    // A picture entry naming a file on this computer offers to upload it; the fix names the file
    // and expects the entry's whole text, which the photo's address replaces.
    void uploadFixForALocalPhoto_data()
    {
        // An empty photo means that the finding comes without a fix.
        QTest::addColumn<std::string>("picture");
        QTest::addColumn<QString>("photo");
        QTest::newRow("absolute path")
            << std::string("/home/anna/vase.jpg") << "/home/anna/vase.jpg";
        // Outer blanks and quotes are dropped and "/./" is folded, but the blank inside the file
        // name stays.
        QTest::newRow("quoted, with blanks and a dot folder")
            << std::string(" \"/home/anna/./Pictures/vase 1.jpg\" ")
            << "/home/anna/Pictures/vase 1.jpg";
        // Built from the home folder at run time, so the row holds for whichever account runs the
        // test.
        QTest::newRow("home folder") << std::string("~/vase.jpg") << QDir::homePath() + "/vase.jpg";
        // %20 is decoded to a blank, as the fix needs a path and not an address.
        QTest::newRow("file address, escaped")
            << std::string("file:///home/anna/vase%201.jpg") << "/home/anna/vase 1.jpg";
        // The address names a host, so the file isn't on this computer. The rows below give no
        // upload either: a bare name doesn't say which folder it is in, and the last two are not
        // local absolute paths here.
        QTest::newRow("file address on another computer")
            << std::string("file://nas/photos/vase.jpg") << QString();
        QTest::newRow("bare file name") << std::string("vase.jpg") << QString();
        QTest::newRow("Windows path") << std::string("C:\\My Pictures\\vase.jpg") << QString();
        QTest::newRow("another scheme") << std::string("ftp://pics.example/vase.jpg") << QString();
    }
    void uploadFixForALocalPhoto()
    {
        QFETCH(std::string, picture);
        QFETCH(QString, photo);
        AdContent content = cleanAd();
        content.Picture2 = picture;
        const auto findings = check(ebayProfileId, content);
        QCOMPARE(findings.size(), std::size_t(1));
        QCOMPARE(findings.front().entry, AdEntry::Picture2);
        QVERIFY(findings.front().message.contains("is not a web address"));
        // Rows without a photo end here: the finding is still required, just without an offer to
        // upload.
        if (photo.isEmpty()) {
            QVERIFY(!findings.front().fix);
            return;
        }
        QVERIFY(findings.front().fix);
        const ListingFix& fix = *findings.front().fix;
        QCOMPARE(fix.kind, ListingFix::Kind::UploadPhoto);
        QCOMPARE(fix.label, QString("Upload this photo…"));
        QCOMPARE(fix.photoPath, photo);
        QCOMPARE(fix.edit.entry, AdEntry::Picture2);
        // A change is written as start, end, the text expected there and the new text. The
        // expected text is the raw entry with any quotes and blanks, not the tidied path, and the
        // new text is still empty.
        const std::vector<TextChange> wholeEntry{{0, picture.size(), picture, {}}};
        QCOMPARE(fix.edit.changes, wholeEntry);
    }

    // Elements inside each other would each copy what they hold into their fix: past twice the
    // text's size, findings come without a fix, so the check stays linear in the text.
    void nestedElementsCopyTheTextAtMostTwice()
    {
        // The text is 200 * 8 + 1000 + 200 * 9 = 4400 characters long, which allows 8800 copied
        // ones. The outermost element holds 4400 and the next 4383, together 8783, so a third with
        // 4366 would pass the limit. Without a limit the 200 fixes would copy 541,700 characters.
        AdContent content = cleanAd();
        std::string nested;
        for (int i = 0; i < 200; ++i)
            nested += "<object>";
        nested += std::string(1000, 'x');
        for (int i = 0; i < 200; ++i)
            nested += "</object>";
        content.Shipping = nested;
        const auto findings = check(otherSiteProfileId, content);
        // The limit takes away fixes, not findings: each of the 200 elements is still reported.
        QCOMPARE(findings.size(), std::size_t(200));
        std::size_t copied = 0;
        std::size_t fixes = 0;
        for (const ListingFinding& finding : findings) {
            if (!finding.fix)
                continue;
            ++fixes;
            for (const TextChange& change : finding.fix->edit.changes)
                copied += change.replaced.size();
        }
        QVERIFY(copied <= 2 * nested.size());
        // At least one fix shows that the limit doesn't drop them all, and fewer than 200 shows
        // that it took effect.
        QVERIFY2(fixes > 0 && fixes < 200, qPrintable(QString::number(fixes)));
        // The outermost one, the first found, keeps its fix.
        QVERIFY(findings.front().fix);
        // Removing an object takes its content along, so the outermost fix empties the entry.
        QCOMPARE(editedText(nested, findings.front().fix->edit), std::optional<std::string>(""));
    }

    // An edit worked out for older text is not made.
    void staleEditIsRefused()
    {
        // The change covers positions 5 up to but not including 8, where "Blue <b>vase" has "<b>".
        // In the second text "<i>" stands there, and the third ends at 4, before the change
        // begins, so both are refused as a whole.
        const EntryEdit edit{AdEntry::Heading, {{5, 8, "<b>", ""}}};
        QCOMPARE(editedText("Blue <b>vase", edit), std::optional<std::string>("Blue vase"));
        QCOMPARE(editedText("Blue <i>vase", edit), std::nullopt);
        QCOMPARE(editedText("Blue", edit), std::nullopt);
        // Each of the two changes matches "abcd" by itself, but both cover position 2, so the edit
        // is refused.
        const EntryEdit overlapping{AdEntry::Heading, {{0, 3, "abc", ""}, {2, 3, "c", ""}}};
        QCOMPARE(editedText("abcd", overlapping), std::nullopt);
    }

    void firstSentences_data()
    {
        QTest::addColumn<std::string>("description");
        QTest::addColumn<int>("limit");
        QTest::addColumn<std::string>("summary");
        // "One two. Three four!" is exactly 20 characters long, so the limit is inclusive. The
        // third sentence would make it 30.
        QTest::newRow("whole sentences that fit") << std::string("One two. Three four! Five six?")
                                                  << 20 << std::string("One two. Three four!");
        // The text of scripts and comments is dropped along with their markup, while the text in
        // other elements is kept.
        QTest::newRow("markup, script and comments left out")
            << std::string("<p>One <b>two</b>.<script>x()</script><!-- no --> Three.") << 800
            << std::string("One two. Three.");
        // "One two" has 7 characters and "One two three" has 13, so the cut falls back to the last
        // whole word within 10, with no ellipsis added.
        QTest::newRow("a long first sentence cut after a word")
            << std::string("One two three four") << 10 << std::string("One two");
        // The result is plain text: the sign comes back as it is and not as a reference.
        QTest::newRow("a less-than sign kept as text")
            << std::string("5 < 6.") << 800 << std::string("5 < 6.");
        QTest::newRow("nothing to read") << std::string("<img src=x>") << 800 << std::string();
    }

    void firstSentences()
    {
        QFETCH(std::string, description);
        QFETCH(int, limit);
        QFETCH(std::string, summary);
        // The leading :: is needed because this slot has the same name and would hide the function
        // under test.
        QCOMPARE(::firstSentences(description, static_cast<std::size_t>(limit)), summary);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The .moc file has to be
// included after the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object
// code from there.
QTEST_GUILESS_MAIN(TestListingProfiles)
#include "test_listing_profiles.moc"
