// The draft on disk: every text comes back exactly, and anything that is not a whole draft of
// this version is refused with a reason, never read as an empty or partial ad.
#include "core/drafts/Draft.h"
#include "core/drafts/DraftFormat.h"
#include "core/drafts/WaitingAdsFormat.h"

#include <QTest>

namespace {

// A valid draft whose values the refusal rows look for in the JSON: the heading, counter false,
// page 3 and a first colour of 0x0000FF, written as 255. Change one here and the matching
// replace() there finds nothing.
Draft sampleDraft()
{
    Draft draft;
    draft.heading = QStringLiteral("Blue glass vase");
    draft.picture = QStringLiteral("http://pics.example/vase.jpg");
    draft.picture2 = QString();
    draft.description = QStringLiteral("Hand blown\nTen inches");
    // Besides two ordinary colours there is a -1, and the shipping text has a line break, so the
    // plain sample already carries a negative number and an escaped character.
    draft.defaults = {{0x0000FF, 0x00FF00, -1}, true, QStringLiteral("Buyer pays.\nThanks")};
    draft.counter = false;
    draft.page = 3;
    // The time has a millisecond part, 123, which a format storing whole seconds could not give
    // back.
    draft.changedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    return draft;
}

} // namespace

// Drafts and waiting ads are written to JSON and read back in memory; no file is touched. Refusals
// are tested by damaging good output in one place at a time, so each row fails for its own reason.
// The remaining tests check what counts as content worth keeping and how a draft is titled.
class TestDraftFormat : public QObject
{
    Q_OBJECT

private slots:
    void textsComeBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        // QString compares null and empty as equal, so this row does not tell the two apart.
        QTest::newRow("empty") << QString();
        QTest::newRow("umlauts and euro") << QStringLiteral("Größe 10 € – «neu»");
        QTest::newRow("non-breaking space") << QStringLiteral("10\u00A0cm");
        // Nothing may be normalised: CR LF, a lone LF, a lone CR and U+2029 must each come back as
        // they were.
        QTest::newRow("line breaks of every kind") << QStringLiteral("a\r\nb\nc\rd\u2029e");
        QTest::newRow("quotes, backslashes, tags") << QStringLiteral("\"x\\y\" <b>&amp;</b>");
        // The length is given because fromUtf16 would otherwise stop at the first NUL. Seven units
        // are the six written plus the literal's closing zero, so the text has a NUL inside and
        // one at its end.
        QTest::newRow("control characters and NUL")
            << QString::fromUtf16(u"a\u0000b\u0001\u001f\u007f", 7);
        // Each of these characters takes two UTF-16 units, a surrogate pair that has to survive
        // together.
        QTest::newRow("outside the basic plane") << QStringLiteral("vase 🏺 𝄞");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("  \t x \t  ");
        QTest::newRow("a long text") << QString(300'000, QLatin1Char('w'));
    }
    void textsComeBackExactly()
    {
        QFETCH(QString, text);
        Draft draft = sampleDraft();
        // One text goes through four fields in a single round trip, so a field that is escaped
        // differently from the others shows up.
        draft.heading = draft.description = draft.defaults.shippingText = draft.picture2 = text;
        const Result<Draft> back = draftFromJson(draftToJson(draft));
        // The reason is printed on failure, and value() is read only after ok() has held.
        QVERIFY2(back.ok(), qPrintable(back.reason()));
        QVERIFY(back.value() == draft);
    }

    // Rows are cut from or edited in one good draft. The replacements match the writer's exact
    // spacing, such as one blank after the colon. If that changes, replace() leaves the bytes
    // valid and the row fails because the draft is accepted.
    void refusesWhatIsNotAWholeDraft_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = draftToJson(sampleDraft());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("cut in half") << whole.left(whole.size() / 2);
        // Drops the outermost closing brace and whatever follows it, leaving all the fields
        // present but the object open.
        QTest::newRow("cut before the last brace") << whole.left(whole.lastIndexOf('}'));
        QTest::newRow("not JSON") << QByteArray("heading=Blue glass vase\n");
        QTest::newRow("a JSON list") << QByteArray("[1, 2]");
        // As long as a real draft, so size alone cannot give it away.
        QTest::newRow("zeros, as after a power cut")
            << QByteArray(static_cast<qsizetype>(whole.size()), '\0');
        QTest::newRow("another format")
            << QByteArray(whole).replace("plakaro-draft", "plakaro-other");
        QTest::newRow("a later version")
            << QByteArray(whole).replace("\"version\": 1", "\"version\": 2");
        // Renaming the key removes the heading and adds an unknown key, while the JSON stays well
        // formed.
        QTest::newRow("heading missing")
            << QByteArray(whole).replace("\"heading\"", "\"headline\"");
        QTest::newRow("a number for a text")
            << QByteArray(whole).replace("\"Blue glass vase\"", "42");
        QTest::newRow("a text for a flag")
            << QByteArray(whole).replace("\"counter\": false", "\"counter\": \"no\"");
        QTest::newRow("page outside the wizard")
            << QByteArray(whole).replace("\"page\": 3", "\"page\": 7");
        // JSON has one number type, so checking that the value is a number is not enough to refuse
        // 2.5.
        QTest::newRow("a fraction for a colour")
            << QByteArray(whole).replace("\"headColor\": 255", "\"headColor\": 2.5");
    }
    void refusesWhatIsNotAWholeDraft()
    {
        QFETCH(QByteArray, bytes);
        const Result<Draft> read = draftFromJson(bytes);
        QVERIFY(!read.ok());
        QVERIFY(!read.reason().isEmpty());
    }

    void holdsSomething_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("holds");
        // 0 nothing; 1..4 an entry; 5 a colour; 6 the centring; 7 the shipping text; 8 the
        // counter box and the page, which are no reason to ask.
        QTest::newRow("as the stored defaults, entries empty") << 0 << false;
        QTest::newRow("heading") << 1 << true;
        QTest::newRow("picture") << 2 << true;
        QTest::newRow("picture 2") << 3 << true;
        QTest::newRow("description") << 4 << true;
        QTest::newRow("a colour") << 5 << true;
        QTest::newRow("centring") << 6 << true;
        QTest::newRow("shipping text") << 7 << true;
        QTest::newRow("counter box and page only") << 8 << false;
    }
    void holdsSomething()
    {
        QFETCH(int, change);
        QFETCH(bool, holds);
        const DraftDefaults stored{{1, 2, 3}, false, QStringLiteral("Buyer pays.")};
        Draft draft;
        // The draft starts out equal to the stored defaults, so the single change made below is
        // the only difference holdsSomething() can see. Change 0 falls to the default case and
        // leaves it so.
        draft.defaults = stored;
        switch (change) {
        case 1:
            draft.heading = QStringLiteral("x");
            break;
        case 2:
            draft.picture = QStringLiteral("x");
            break;
        case 3:
            draft.picture2 = QStringLiteral("x");
            break;
        case 4:
            // A single blank already counts as a description; the text is not trimmed first.
            draft.description = QStringLiteral(" ");
            break;
        case 5:
            draft.defaults.colors[1] = 0;
            break;
        case 6:
            draft.defaults.centred = true;
            break;
        case 7:
            // One added blank makes the shipping text differ from the stored one, and that is
            // enough.
            draft.defaults.shippingText += QLatin1Char(' ');
            break;
        case 8:
            // Flipped instead of set, so it differs from a new draft's value whichever that is.
            draft.counter = !draft.counter;
            draft.page = 4;
            break;
        default:
            break;
        }
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::holdsSomething(draft, stored), holds);
    }

    void titleIsHeadingElseFirstWordsOfDescription()
    {
        Draft draft;
        // Outer blanks go and the tab becomes one space; the description is not used while there
        // is a heading.
        draft.heading = QStringLiteral("  Blue\tvase ");
        draft.description = QStringLiteral("ignored");
        QCOMPARE(draftTitle(draft), QStringLiteral("Blue vase"));
        draft.heading.clear();
        // Ten words: the first eight are kept, the line break between two and three becomes a
        // space, and the ellipsis marks the cut.
        draft.description = QStringLiteral("one two\nthree four five six seven eight nine ten");
        QCOMPARE(draftTitle(draft), QStringLiteral("one two three four five six seven eight…"));
    }

    // Waiting ads keep their 8-bit bytes whatever they are, and a damaged list is refused.
    void waitingAdsKeepTheirBytes()
    {
        AdRecord ad;
        // The literal is split because a hex escape takes every hex digit after it, and the e
        // would join \xDF. The length counts G, r, two Latin-1 bytes, e, NUL and x; without it the
        // string would end at the NUL.
        ad.content.Heading = std::string("Gr\xF6\xDF"
                                         "e\0x",
                                         7); // Latin-1 and a NUL
        ad.content.Description = "line\r\nline";
        ad.content.HeadColor = -2;
        ad.content.DoRubyLane = true;
        // The byte 0xFF never occurs in UTF-8, so this text survives only if it is not treated as
        // UTF-8 on the way.
        ad.html = "<b>\xFF</b>";
        ad.finishedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
        const QByteArray bytes = waitingAdsToJson({ad, ad});
        const auto back = waitingAdsFromJson(bytes);
        QVERIFY2(back.ok(), qPrintable(back.reason()));
        // The size is checked before [1] is used. Looking at the second of two equal ads shows
        // that reading goes on past the first.
        QCOMPARE(back.value().size(), std::size_t(2));
        QCOMPARE(back.value()[1].content.Heading, ad.content.Heading);
        QCOMPARE(back.value()[1].content.Description, ad.content.Description);
        QCOMPARE(back.value()[1].content.HeadColor, -2);
        QCOMPARE(back.value()[1].html, ad.html);
        QCOMPARE(back.value()[1].finishedAt, ad.finishedAt);
        // Losing the last three bytes refuses the whole list, even though the first ad is still
        // complete in them.
        QVERIFY(!waitingAdsFromJson(bytes.left(bytes.size() - 3)).ok());
    }
};

QTEST_GUILESS_MAIN(TestDraftFormat)
#include "test_draft_format.moc"
