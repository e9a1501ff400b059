// The ad history's store on its own: one record per set of entries, search, deletion, and what
// happens to a damaged file, an unwritable folder and a file of another layout version.
#include "tests/HeldDatabase.h"
#include "tests/HostileEntries.h"
#include "tests/history/HistoryFixtures.h"
#include "tests/history/RawDatabase.h"

#include "modules/history/AdHistory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using Edit = void (*)(AdContent&);
// QFETCH hands the test data over as QVariant, which needs the function pointer type to be a known
// metatype.
Q_DECLARE_METATYPE(Edit)

namespace {

// A file that cannot be opened gives a marker text instead of no bytes, so it is not mistaken for
// an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces what the file held, and succeeds only when every byte was taken. It makes no folders,
// so a test that writes below data/ calls mkpath first.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Four ads, finished in this order.
const AdContent searchAds[] = {
    adWith("Blue glass vase", "Hand blown, ten inches tall", "Buyer pays shipping"),
    adWith("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
           "e dishes",
           "Set of six ramekins", "Free shipping within Germany"),
    adWith("Oak chair", "Solid wood; Caf\xC3\xA9 style", "Pickup only in Z\xC3\xBCrich"),
    adWith("Garden bench", "Weathered teak", "Freight on request"),
};
const QString blueVase = QStringLiteral("Blue glass vase");
// The same text as the second heading in searchAds, which spells its accents as UTF-8 bytes; a
// change to one needs the same change to the other.
const QString cremeDishes = QStringLiteral("Crème brûlée dishes");
const QString oakChair = QStringLiteral("Oak chair");
const QString gardenBench = QStringLiteral("Garden bench");
// searchAds in reverse, since the last one recorded is the newest. The tests cut pages from this
// list: first(3) is all but the vase, mid(3) the vase alone.
const QStringList allNewestFirst{gardenBench, oakChair, cremeDishes, blueVase};

} // namespace

// Each test works on a history file in a temporary folder of its own and checks the store from
// outside: through its lists, its problem text, its one-time notice, and the files found on disk.
// Tests that must prove something reached the file open a second store on it or read it with a raw
// connection. Stores are locals of the test, so they are closed before the folder goes; one left
// open would also upset the tests that count the process's database connections.
class TestAdHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // The data folder does not exist after init(): the store has to make it, and tests that want
    // something in its place or inside it put that there first.
    QString historyPath() const { return m_dir->filePath(QStringLiteral("data/history.sqlite")); }

    // Records the four ads at minutes 1 to 4. A QVERIFY that fails here returns from this helper
    // alone; the calling test is marked as failed but runs on.
    void recordSearchAds(AdHistory& history)
    {
        int minute = 0;
        for (const AdContent& ad : searchAds)
            QVERIFY(history.record(ad, "<html>", minuteOfDay(++minute)));
    }

private slots:
    // Runs before every test function and before every data row, so no row sees the file of the
    // row before it.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void nothingIsOpenedBeforeFirstUse()
    {
        AdHistory history(historyPath());
        // Connection names are counted for the whole process, so this also shows that no earlier
        // test left a store open.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(!QFile::exists(historyPath()));
        // A read counts as first use too: listing a history that does not exist makes the folder
        // and the file and gives an empty list, not a failure.
        QVERIFY(history.recent(10, 0).value().empty());
        QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
        QVERIFY(QFile::exists(historyPath()));
        QCOMPARE(history.problems(), QString());
    }

    void sameEntriesAgainOnlyUpdateTheTime()
    {
        AdHistory history(historyPath());
        QVERIFY(history.record(adWith("Vase"), "first html", minuteOfDay(1)));
        QVERIFY(history.record(adWith("Bowl"), "bowl html", minuteOfDay(2)));
        QVERIFY(history.record(adWith("Vase"), "first html", minuteOfDay(3)));

        const std::vector<AdSummary> ads = history.recent(10, 0).value();
        // Three recordings leave two records. The vase moved from minute 1 to minute 3 and so
        // passes the bowl of minute 2.
        QCOMPARE(headingsOf(ads), (QStringList{"Vase", "Bowl"}));
        QCOMPARE(ads[0].finishedAt, minuteOfDay(3));
        const std::optional<AdRecord> vase = history.load(ads[0].id).value();
        QVERIFY(vase);
        QCOMPARE(vase->html, std::string("first html"));
        QCOMPARE(vase->finishedAt, minuteOfDay(3));
        QCOMPARE(headingsOf(history.search("vase", 10, 0)), QStringList{"Vase"});
        // The repeated recording must neither add the ad's words a second time nor leave old ones
        // behind, which the search above would not show.
        QVERIFY(wordIndexMatchesAds(historyPath()));
    }

    // One row for each entry of an ad. An edit must differ from the value adWith() sets, or the
    // edited ad would be the original again and the test would find one record instead of two.
    void anyEditedEntryMakesANewRecord_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("heading") << Edit([](AdContent& c) { c.Heading += "!"; });
        QTest::newRow("heading colour") << Edit([](AdContent& c) { c.HeadColor = 0; });
        QTest::newRow("picture") << Edit([](AdContent& c) { c.Picture.clear(); });
        // A line break at the end is already another description: the comparison neither trims nor
        // evens out blanks.
        QTest::newRow("description") << Edit([](AdContent& c) { c.Description += "\r\n"; });
        QTest::newRow("description colour") << Edit([](AdContent& c) { c.DescColor = -1; });
        QTest::newRow("centring") << Edit([](AdContent& c) { c.CenterDescription = false; });
        QTest::newRow("second picture") << Edit([](AdContent& c) { c.Picture2 += "?"; });
        QTest::newRow("shipping") << Edit([](AdContent& c) { c.Shipping = "Free"; });
        QTest::newRow("shipping colour") << Edit([](AdContent& c) { c.ShipColor += 1; });
        QTest::newRow("counter") << Edit([](AdContent& c) { c.DoRubyLane = false; });
        // The same texts in other fields are other entries.
        QTest::newRow("pictures swapped")
            << Edit([](AdContent& c) { std::swap(c.Picture, c.Picture2); });
    }

    void anyEditedEntryMakesANewRecord()
    {
        QFETCH(Edit, edit);
        const AdContent original = adWith("Vase");
        AdContent edited = original;
        edit(edited);
        AdHistory history(historyPath());
        QVERIFY(history.record(original, "one", minuteOfDay(1)));
        QVERIFY(history.record(edited, "two", minuteOfDay(2)));
        // The edited ad once more: it must be matched with its own record, so that three
        // recordings still give two records.
        QVERIFY(history.record(edited, "two", minuteOfDay(3)));

        const std::vector<AdSummary> ads = history.recent(10, 0).value();
        QCOMPARE(ads.size(), std::size_t(2));
        // The edited ad was finished last, so it is at index 0. Loading both shows that the new
        // record did not replace the HTML of the old one.
        const std::optional<AdRecord> newer = history.load(ads[0].id).value();
        const std::optional<AdRecord> older = history.load(ads[1].id).value();
        QVERIFY(newer && older);
        QCOMPARE(newer->html, std::string("two"));
        QCOMPARE(older->html, std::string("one"));
    }

    void keepsEntriesAndHtmlExactly()
    {
        AdContent content;
        content.Heading = "Gr\xC3\xBC\xC3\x9F"
                          "e \xE2\x80\x93 <b>&amp;</b>";
        // The smallest 32-bit number, written as a subtraction because 2147483648 does not fit an
        // int and a minus sign is applied only after the literal.
        content.HeadColor = -2147483647 - 1;
        content.Picture = "http://pics.example/a b.jpg";
        // CR LF, a lone LF, a lone CR and a tab at the end: a store that evened out line breaks or
        // trimmed the text would fail here.
        content.Description = "line one\r\nline two\nline three\rend\t";
        content.DescColor = 0x7FFFFFFF;
        content.CenterDescription = false;
        content.Picture2 = "";
        content.Shipping = "  spaces kept  ";
        content.ShipColor = -1;
        content.DoRubyLane = false;
        // The length is given so that the text goes on past its NUL. Byte 0xFF occurs in no valid
        // UTF-8, so HTML stored by way of a Unicode string would come back changed.
        const std::string html("<p>\xC3\xA9\0\xFF\r\n</p>", 10);

        AdHistory history(historyPath());
        QVERIFY(history.record(content, html, minuteOfDay(7)));
        // A second store reads the record back, so the values compared come from the file and not
        // from anything the first store keeps in memory.
        AdHistory reader(historyPath());
        const std::optional<AdRecord> record =
            reader.load(reader.recent(1, 0).value().at(0).id).value();
        QVERIFY(record);
        const AdContent& got = record->content;
        QCOMPARE(got.Heading, content.Heading);
        QCOMPARE(got.HeadColor, content.HeadColor);
        QCOMPARE(got.Picture, content.Picture);
        QCOMPARE(got.Description, content.Description);
        QCOMPARE(got.DescColor, content.DescColor);
        QCOMPARE(got.CenterDescription, content.CenterDescription);
        QCOMPARE(got.Picture2, content.Picture2);
        QCOMPARE(got.Shipping, content.Shipping);
        QCOMPARE(got.ShipColor, content.ShipColor);
        QCOMPARE(got.DoRubyLane, content.DoRubyLane);
        QCOMPARE(record->html, html);
        QCOMPARE(record->finishedAt, minuteOfDay(7));
    }

    void listsNewestFirstInPages()
    {
        AdHistory history(historyPath());
        recordSearchAds(history);
        // The arguments are the page's size and the number of ads to skip; a size of -1 sets no
        // limit.
        QCOMPARE(headingsOf(history.recent(-1, 0)), allNewestFirst);
        QCOMPARE(headingsOf(history.recent(3, 0)), allNewestFirst.first(3));
        // Asks for three ads after the first three of four, so the last page is short: only the
        // vase is left.
        QCOMPARE(headingsOf(history.recent(3, 3)), allNewestFirst.mid(3));
        QCOMPARE(headingsOf(history.search("shipping", 1, 0)), QStringList{cremeDishes});
        // Two ads hold the word "shipping", the dishes and the older vase. Pages of one must give
        // them in that order, without repeating or skipping one.
        QCOMPARE(headingsOf(history.search("shipping", 1, 1)), QStringList{blueVase});
        // Finishing an older ad again puts it first, in the list and among the words.
        QVERIFY(history.record(searchAds[0], "<html>", minuteOfDay(10)));
        QCOMPARE(headingsOf(history.recent(2, 0)), (QStringList{blueVase, gardenBench}));
        QCOMPARE(headingsOf(history.search("shipping", 10, 0)),
                 (QStringList{blueVase, cremeDishes}));
        QVERIFY(wordIndexMatchesAds(historyPath()));
    }

    // Each row searches the four ads of searchAds, so the expected headings depend on the words in
    // those texts; changing an ad there can change rows here.
    void searchFindsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("heading") << "vase" << QStringList{blueVase};
        // A search word matches the start of a longer one, so results can show while the user is
        // still typing.
        QTest::newRow("start of a word") << "vas" << QStringList{blueVase};
        QTest::newRow("description") << "ramekins" << QStringList{cremeDishes};
        QTest::newRow("shipping") << "pickup" << QStringList{oakChair};
        QTest::newRow("case") << "OAK" << QStringList{oakChair};
        // Accents are ignored on both sides: plain letters find accented words here, and the rows
        // below cover accented letters and the other fields.
        QTest::newRow("accented word, plain search") << "creme brulee" << QStringList{cremeDishes};
        QTest::newRow("accented word, accented search") << "brûlée" << QStringList{cremeDishes};
        QTest::newRow("accented search in description") << "café" << QStringList{oakChair};
        QTest::newRow("plain search in shipping") << "zurich" << QStringList{oakChair};
        // The heading has "chair" and the shipping text has "Zürich": the words must be in one ad,
        // but not in one field.
        QTest::newRow("words from two fields") << "chair zürich" << QStringList{oakChair};
        // Each word is found in some ad, yet no ad has both, so the result is empty and not a list
        // of two.
        QTest::newRow("every word must be there") << "chair vase" << QStringList{};
        QTest::newRow("several ads, newest first")
            << "shipping" << QStringList{cremeDishes, blueVase};
        QTest::newRow("no such word") << "piano" << QStringList{};
        // Text without a letter or digit leaves nothing to search for and lists every ad, as an
        // empty search box would.
        QTest::newRow("no words: all") << " -- " << allNewestFirst;
    }

    void searchFindsWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        AdHistory history(historyPath());
        recordSearchAds(history);
        QCOMPARE(headingsOf(history.search(text, 10, 0)), found);
        QCOMPARE(history.problems(), QString());
    }

    // Rows made of signs and operators of SQLite's full-text queries. The signs must be dropped
    // and the operators looked for as plain words; each expected list differs from what the
    // operator would give, or a syntax error would show as a problem.
    void searchTextIsNeverQuerySyntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("lone quote") << "\"" << allNewestFirst;
        QTest::newRow("open quote") << "vase\"" << QStringList{blueVase};
        QTest::newRow("AND alone") << "AND" << QStringList{};
        // As an operator this would find the chair and the vase. As three words that one ad must
        // hold, it finds nothing.
        QTest::newRow("OR between words") << "oak OR vase" << QStringList{};
        QTest::newRow("NOT") << "NOT vase" << QStringList{};
        QTest::newRow("NEAR") << "NEAR(vase chair)" << QStringList{};
        // A column filter would find the oak chair by its heading. Taken as words, "heading" is in
        // none of the ads, so nothing is found.
        QTest::newRow("column filter") << "heading:oak" << QStringList{};
        QTest::newRow("star") << "*" << allNewestFirst;
        QTest::newRow("star after word") << "vase*" << QStringList{blueVase};
        QTest::newRow("caret") << "^oak" << QStringList{oakChair};
        QTest::newRow("minus") << "-oak" << QStringList{oakChair};
        QTest::newRow("bracket") << "(oak" << QStringList{oakChair};
        QTest::newRow("sql") << "'; DROP TABLE ads; --" << QStringList{};
    }

    void searchTextIsNeverQuerySyntax()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        AdHistory history(historyPath());
        recordSearchAds(history);
        QCOMPARE(headingsOf(history.search(text, 10, 0)), found);
        QCOMPARE(history.problems(), QString());
        // The whole list is still there after the search, so the row that carries an SQL statement
        // did not have it run.
        QCOMPARE(headingsOf(history.recent(10, 0)), allNewestFirst);
    }

    // An apostrophe is text to search for, never the end of an SQL string.
    void apostrophesAreSearchedFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("name") << "O'Neil" << QStringList{"O'Neil rocking chair"};
        QTest::newRow("name, lower case, with another word")
            << "o'neil rock" << QStringList{"O'Neil rocking chair"};
        QTest::newRow("after a word") << "oak'" << QStringList{oakChair};
        QTest::newRow("before a word") << "'oak" << QStringList{oakChair};
        // An apostrophe alone has no word in it, so all ads are listed. The rocking chair comes
        // first because the test records it at minute 10, after the other four.
        QTest::newRow("alone") << "'" << QStringList{"O'Neil rocking chair"} + allNewestFirst;
    }

    void apostrophesAreSearchedFor()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        AdHistory history(historyPath());
        recordSearchAds(history);
        // Neither this heading nor the description has a word that starts with "oak", so the rows
        // that search for it still expect the oak chair alone.
        QVERIFY(history.record(adWith("O'Neil rocking chair", "Maple, from the 1950s"), "<html>",
                               minuteOfDay(10)));
        QCOMPARE(headingsOf(history.search(text, 10, 0)), found);
        QCOMPARE(history.problems(), QString());
    }

    // An empty file is what a copy that crashed while making the file leaves: a new history, not
    // a damaged one.
    void emptyFileIsANewHistory()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath("data")));
        QVERIFY(writeFile(historyPath(), QByteArray()));
        AdHistory history(historyPath());
        QVERIFY(history.record(adWith("Vase"), "<html>", minuteOfDay(1)));
        QCOMPARE(headingsOf(history.recent(10, 0)), QStringList{"Vase"});
        QCOMPARE(history.problems(), QString());
        // No notice and no file set aside: starting over from an empty file loses nothing, so the
        // user is told nothing.
        QCOMPARE(history.takeNotice(), QString());
        QCOMPARE(QDir(m_dir->filePath("data")).entryList({"history.sqlite.corrupt-*"}),
                 QStringList());
    }

    void removeTakesTheRecordAndItsWords()
    {
        AdHistory history(historyPath());
        recordSearchAds(history);
        const qint64 vaseId = history.search("vase", 1, 0).value().at(0).id;
        QVERIFY(history.remove(vaseId));
        QCOMPARE(headingsOf(history.recent(10, 0)), allNewestFirst.first(3));
        QVERIFY(history.search("vase", 10, 0).value().empty());
        // Two ads had the word "shipping" before; only the dishes are left. Had the vase's words
        // stayed in the index, the count would be off.
        QVERIFY(history.search("shipping", 10, 0).value().size() == 1);
        // Loading an id that is gone is no failure: the call succeeds and its value is empty,
        // which is why value() may be called here.
        QVERIFY(!history.load(vaseId).value());
        QCOMPARE(history.problems(), QString());
        QVERIFY(wordIndexMatchesAds(historyPath()));
        QVERIFY(history.remove(vaseId)); // already gone
        // The same entries again make a record of their own.
        QVERIFY(history.record(searchAds[0], "<html>", minuteOfDay(9)));
        QCOMPARE(headingsOf(history.search("vase", 10, 0)), QStringList{blueVase});
    }

    void damagedFileIsMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("withWal");
        QTest::newRow("text") << QByteArray("not a database\n").repeated(100) << false;
        // Unlike the empty file of the test above, a file of zeros has content that is no
        // database, so it counts as damaged.
        QTest::newRow("zeros") << QByteArray(8192, '\0') << false;
        // The first 16 bytes are those of a real SQLite file, ending in a NUL that only the
        // explicit length keeps. Looking at the header text alone would take this file for a good
        // one.
        QTest::newRow("header, then garbage")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\xAB') << false;
        // The log belongs to the damaged file. Left behind, it would lie beside the new database
        // under the name SQLite expects for that one's own log.
        QTest::newRow("with a write-ahead log") << QByteArray("garbage").repeated(700) << true;
    }

    void damagedFileIsMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, withWal);
        QVERIFY(QDir().mkpath(m_dir->filePath("data")));
        QVERIFY(writeFile(historyPath(), bytes));
        const QByteArray wal("log of the old file");
        if (withWal)
            QVERIFY(writeFile(historyPath() + "-wal", wal));

        AdHistory history(historyPath());
        // The first call on the damaged file must already succeed: the old file is moved away and
        // the ad goes into a new one within the same call.
        QVERIFY(history.record(adWith("Vase"), "<html>", minuteOfDay(1)));
        QCOMPARE(history.problems(), QString());
        QCOMPARE(headingsOf(history.recent(10, 0)), QStringList{"Vase"});

        const QStringList aside =
            QDir(m_dir->filePath("data")).entryList({"history.sqlite.corrupt-*"}, QDir::Files);
        // The new name ends in eight digits, a hyphen and six digits; a log keeps its "-wal" after
        // them.
        const QRegularExpression name(R"(^history\.sqlite\.corrupt-\d{8}-\d{6}(-wal)?$)");
        QCOMPARE(aside.size(), withWal ? 2 : 1);
        for (const QString& file : aside)
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        // The list is sorted by name and a name comes before its longer forms, so the first entry
        // is the database and not its log.
        const QString movedTo = m_dir->filePath("data/" + aside.first());
        QCOMPARE(fileBytes(movedTo), bytes);
        if (withWal)
            QCOMPARE(fileBytes(movedTo + "-wal"), wal);

        const QString notice = history.takeNotice();
        QVERIFY2(notice.contains(QDir::toNativeSeparators(historyPath())), qPrintable(notice));
        QVERIFY2(notice.contains(QDir::toNativeSeparators(movedTo)), qPrintable(notice));
        // Taking the notice also clears it, so the user is told once.
        QCOMPARE(history.takeNotice(), QString());
        // A second store on the new file finds a good one and moves nothing.
        AdHistory again(historyPath());
        QCOMPARE(again.recent(10, 0).value().size(), std::size_t(1));
        QCOMPARE(again.takeNotice(), QString());
    }

    // Damage past the first pages shows only when a call reads or writes there: the file is
    // moved aside as it is, a new history gets every ad that can still be read, the ad being
    // recorded is recorded, and the window is told once how many were saved and lost.
    void damagePastTheFirstPagesIsSalvaged()
    {
        constexpr int ads = 300;
        {
            AdHistory history(historyPath());
            // 11 bytes 150 times over, 1650 bytes for each ad, so that 300 ads fill well over 60
            // pages and the damage hits only some of them.
            const QByteArray description = QByteArray("Hand made, ").repeated(150);
            for (int i = 0; i < ads; ++i) {
                const QByteArray heading = "Ad " + QByteArray::number(i);
                QVERIFY(history.record(adWith(heading.constData(), description.constData()),
                                       "<html>", minuteOfDay(i)));
            }
        } // closed: the log is copied into the file
        // With a log still there, its newer pages could stand in for the ones overwritten below,
        // and the damage would not be seen.
        QVERIFY(!QFile::exists(historyPath() + "-wal"));
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // SQLite's default page size. Writing whole pages at multiples of it leaves the
        // neighbouring pages intact.
        constexpr qint64 page = 4096;
        const qint64 pages = file.size() / page;
        QVERIFY2(pages > 60, qPrintable(QString::number(pages)));
        // Overwrites a tenth of the pages, starting a third of the way in: of 120 pages, 40 to 51.
        // The first pages stay good, so the file still opens and looks like a history.
        for (qint64 p = pages / 3; p < pages / 3 + pages / 10; ++p) {
            QVERIFY(file.seek(p * page));
            QCOMPARE(file.write(QByteArray(page, '\xAB')), page);
        }
        file.close();
        const QByteArray damaged = fileBytes(historyPath());

        AdHistory history(historyPath());
        // This recording has to succeed although the damage may come to light during it. It has
        // the latest time of all, so it must head the list afterwards.
        QVERIFY2(history.record(adWith("After the damage"), "<html>", minuteOfDay(ads + 1)),
                 qPrintable(history.problems()));
        const std::vector<AdSummary> kept = history.recent(-1, 0).value();
        QCOMPARE(history.problems(), QString());
        QVERIFY(!kept.empty());
        QCOMPARE(kept.front().heading, QStringLiteral("After the damage"));

        const QString notice = history.takeNotice();
        const QRegularExpressionMatch counts =
            QRegularExpression(R"((\d+) saved, (\d+) lost\.$)").match(notice);
        QVERIFY2(counts.hasMatch() && notice.contains("was damaged") &&
                     notice.contains(QDir::toNativeSeparators(historyPath())),
                 qPrintable(notice));
        const int saved = counts.captured(1).toInt();
        const int lost = counts.captured(2).toInt();
        // The upper bound is one more than the 300 old ads, because the ad being recorded may or
        // may not be in the counts, depending on when the damage was met.
        QVERIFY2(saved > 0 && lost > 0 && saved + lost <= ads + 1, qPrintable(notice));
        // If the counts add up to 301, the new ad is already among those saved; otherwise it was
        // recorded after the salvage and adds one. With 270 saved and 30 lost the list has 271
        // ads; with 271 and 30 it has 271 as well.
        QCOMPARE(int(kept.size()), saved + (saved + lost == ads + 1 ? 0 : 1));
        QCOMPARE(history.takeNotice(), QString());
        QVERIFY(history.record(adWith("Later"), "<html>", minuteOfDay(ads + 2)));
        // The new file is sound, so a later recording must not start another salvage.
        QCOMPARE(history.takeNotice(), QString());

        const QStringList aside =
            QDir(m_dir->filePath("data")).entryList({"history.sqlite.corrupt-*"}, QDir::Files);
        QVERIFY(!aside.isEmpty());
        // Moved as it was (closing it may still copy its log in): the damage is still there.
        const QByteArray movedAside = fileBytes(m_dir->filePath("data/" + aside.first()));
        const qint64 firstDamaged = (pages / 3) * page;
        // Compares one overwritten page and not the whole file, since copying the log in may have
        // changed other pages.
        QCOMPARE(movedAside.mid(firstDamaged, page), damaged.mid(firstDamaged, page));
    }

    // The salvage reads every ad up to the newest: with damage away from the newest ad's page,
    // the newest is among those saved, and every ad there was is counted as saved or lost.
    void salvageKeepsTheNewestAd()
    {
        constexpr int ads = 200;
        {
            AdHistory history(historyPath());
            const QByteArray description = QByteArray("Hand made, ").repeated(150);
            for (int i = 1; i <= ads; ++i) {
                const QByteArray heading = "Ad " + QByteArray::number(i);
                QVERIFY(history.record(adWith(heading.constData(), description.constData()),
                                       "<html>", minuteOfDay(i)));
            }
        }
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        constexpr qint64 page = 4096;
        const qint64 pages = file.size() / page;
        // The same stretch as in the test above, a tenth of the pages from one third on, which
        // leaves the start and the end of the file alone.
        for (qint64 p = pages / 3; p < pages / 3 + pages / 10; ++p) {
            QVERIFY(file.seek(p * page));
            QCOMPARE(file.write(QByteArray(page, '\xAB')), page);
        }
        file.close();

        // Listing every ad meets the damage.
        AdHistory history(historyPath());
        // Here a read meets the damage, not a recording, so no new ad is in play and the counts
        // must add up to exactly the 200 old ones.
        const QStringList kept = headingsOf(history.recent(-1, 0));
        const QString notice = history.takeNotice();
        const QRegularExpressionMatch counts =
            QRegularExpression(R"((\d+) saved, (\d+) lost\.$)").match(notice);
        QVERIFY2(counts.hasMatch(), qPrintable(notice + history.problems()));
        QCOMPARE(counts.captured(1).toInt() + counts.captured(2).toInt(), ads);
        QCOMPARE(kept.size(), counts.captured(1).toInt());
        // value(0) gives an empty text for an empty list, so a salvage that kept nothing fails the
        // comparison instead of stopping the program.
        QCOMPARE(kept.value(0), QStringLiteral("Ad %1").arg(ads));
    }

    // Another program holding the file (here sqlite3 in an exclusive transaction): the ad waits
    // in memory instead of holding the window, nothing is said, and it is recorded once the
    // file is free again.
    void heldFileKeepsTheAdWaiting()
    {
        {
            AdHistory history(historyPath());
            QVERIFY(history.record(adWith("Before"), "<html>", minuteOfDay(1)));
        }
        // The holder's own insert shows later that its change was kept. Its finished_at of 0 is
        // older than any other ad's, while its recency of 100 is far above that of the one ad
        // before it.
        HeldDatabase holder(historyPath(), m_dir->filePath("holding"),
                            "INSERT INTO ads (recency, entry_key, heading, head_color, picture, "
                            "description, desc_color, center_description, picture2, shipping, "
                            "ship_color, counter, html, finished_at) VALUES (100, x'01', 'Held', "
                            "0, '', '', 0, 0, '', '', 0, 0, x'', 0);");
        QVERIFY2(holder.waitUntilHeld(), "sqlite3 is missing (scripts/install-deps installs it)");

        AdHistory history(historyPath());
        // The call reports success although nothing is in the file yet: the ad is kept in memory
        // and counted by waitingAds().
        QVERIFY(history.record(adWith("While held"), "<html>", minuteOfDay(2)));
        QCOMPARE(history.problems(), QString());
        QCOMPARE(history.waitingAds(), 1);
        // Trying again while the file is held gives false and keeps the ad; it must be neither
        // dropped nor counted twice.
        QVERIFY(!history.recordWaiting());
        QCOMPARE(history.waitingAds(), 1);
        // Reading works while another program holds the file. It shows neither the holder's
        // unfinished insert nor the waiting ad.
        QCOMPARE(headingsOf(history.recent(10, 0)), QStringList{"Before"});

        holder.release();
        QVERIFY(history.recordWaiting());
        QCOMPARE(history.waitingAds(), 0);
        QCOMPARE(history.problems(), QString());
        // The order follows recency, not the finishing time: "Held" has time 0 and still comes
        // before "Before". The waiting ad gets its place when it is written, after the holder's
        // 100, and so comes first.
        QCOMPARE(headingsOf(history.recent(10, 0)), (QStringList{"While held", "Held", "Before"}));
    }

    // The history closes (the program ends) while an ad waits for a held file: it waits a while
    // longer, and an ad whose file is freed meanwhile is recorded, not dropped.
    void waitingAdSurvivesClosingTheHistory()
    {
        {
            AdHistory history(historyPath());
            QVERIFY(history.record(adWith("Before"), "<html>", minuteOfDay(1)));
        }
        enum State { Starting, Held, Failed };
        // Shared with the holding thread, as is the flag below: the thread reports through state
        // that it has the file, and this test tells it through closing that the destructor is
        // about to run.
        std::atomic<int> state = Starting;
        std::atomic_bool closing = false;
        // The holder lives on a thread of its own, so that it lets go while this one is inside
        // the history's destructor.
        std::thread holding([&] {
            // The holder's statement changes only the times, so the headings compared at the end
            // come from this test's own two recordings.
            HeldDatabase holder(historyPath(), m_dir->filePath("holding"),
                                "UPDATE ads SET finished_at = 0;");
            state = holder.waitUntilHeld() ? Held : Failed;
            // Gives up after 3000 waits of 10 ms, about 30 seconds, so the thread ends even if
            // closing is never set.
            for (int waited = 0; !closing && waited < 3000; ++waited)
                QThread::msleep(10);
            // Holds the file for 300 ms more after closing was set, so that the destructor starts
            // while the file is still taken and really has to wait.
            QThread::msleep(300);
            holder.release();
        });
        // A failed check returns early, and destroying a std::thread that was not joined ends the
        // program. The guard sets closing first, so the join does not sit out the whole 30
        // seconds.
        auto join = qScopeGuard([&] {
            closing = true;
            holding.join();
        });
        QTRY_VERIFY_WITH_TIMEOUT(state != Starting, 20000);
        QVERIFY2(state == Held, "sqlite3 is missing (scripts/install-deps installs it)");
        {
            AdHistory history(historyPath());
            QVERIFY(history.record(adWith("While held"), "<html>", minuteOfDay(2)));
            QCOMPARE(history.waitingAds(), 1);
            // The last statement of the block, so the history's destructor follows at once, within
            // the time the thread still holds the file.
            closing = true;
        }
        join.dismiss();
        // Joined before the file is opened again, so the holder is gone and cannot affect what the
        // new store reads.
        holding.join();
        AdHistory reopened(historyPath());
        QCOMPARE(headingsOf(reopened.recent(10, 0)), (QStringList{"While held", "Before"}));
    }

    // The number picks one of the test's four calls. Recording and deleting put a line of their
    // own before the reason; listing and searching give the reason alone.
    void unwritableFolderFailsWithoutThrowing_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("record") << 0 << "The last ad was not recorded.";
        QTest::newRow("list") << 1 << "";
        QTest::newRow("search") << 2 << "";
        QTest::newRow("delete") << 3 << "The ad was not deleted.";
    }

    void unwritableFolderFailsWithoutThrowing()
    {
        QFETCH(int, call);
        QFETCH(QString, firstLine);
        // The folder's place is taken by a file; root may write anywhere else.
        QVERIFY(writeFile(m_dir->filePath("data"), "a file, not a folder"));
        AdHistory history(historyPath());
        // Each call's reason for failing (empty had it succeeded).
        const std::vector<std::function<QString()>> calls{
            [&] {
                return history.record(adWith("Vase"), "<html>", QDateTime::currentDateTimeUtc())
                    .reason();
            },
            [&] { return history.recent(10, 0).reason(); },
            [&] { return history.search("vase", 10, 0).reason(); },
            [&] { return history.remove(1).reason(); },
        };
        // Only the row's own call is made, so the problem text compared below cannot hold a line
        // left by another call.
        const QString reason = calls[static_cast<std::size_t>(call)]();
        QVERIFY(!reason.isEmpty());

        // The call says why it failed, and the history keeps saying it.
        QCOMPARE(reason, history.problems());
        const QStringList lines = reason.split(u'\n');
        const QString opening = QStringLiteral("The ad history %1 cannot be opened: ")
                                    .arg(QDir::toNativeSeparators(historyPath()));
        // A failed recording, for example, gives two lines: "The last ad was not recorded." and
        // then why the history cannot be opened.
        QCOMPARE(lines.size(), firstLine.isEmpty() ? 1 : 2);
        if (!firstLine.isEmpty())
            QCOMPARE(lines.first(), firstLine);
        QVERIFY2(lines.last().startsWith(opening), qPrintable(lines.last()));
        QCOMPARE(fileBytes(m_dir->filePath("data")), QByteArray("a file, not a folder"));
    }

    void errorsGoWhenTheFileWorksAgain()
    {
        QVERIFY(writeFile(m_dir->filePath("data"), "in the way"));
        AdHistory history(historyPath());
        QVERIFY(!history.record(adWith("Vase"), "<html>", QDateTime::currentDateTimeUtc()));
        QVERIFY(!history.recent(10, 0));
        // One line break means two lines: both calls failed for the same reason, which is named
        // once.
        QCOMPARE(history.problems().count(u'\n'), 1); // not recorded; cannot be opened

        QVERIFY(QFile::remove(m_dir->filePath("data")));
        QVERIFY(!history.recent(10, 0).value().size()); // reads again, nothing there yet
        // A read that works clears the reason for not opening, but the ad is still missing from
        // the history, so that line stays until a recording succeeds.
        QCOMPARE(history.problems(), QStringLiteral("The last ad was not recorded."));
        QVERIFY(history.record(adWith("Vase"), "<html>", QDateTime::currentDateTimeUtc()));
        QCOMPARE(history.problems(), QString());
    }

    // A FIFO would block SQLite for ever; a link of another user would be written through.
    void specialEntryIsNeitherOpenedNorMoved_data()
    {
        QTest::addColumn<HostileEntries::Kind>("kind");
        QTest::addColumn<QString>("suffix");
        for (const HostileEntries::Kind kind : HostileEntries::kinds())
            QTest::newRow(HostileEntries::nameOf(kind)) << kind << QString();
        // The history file itself is absent here and only its log name is taken; SQLite would open
        // that by itself, so the names beside the file must be checked too.
        QTest::newRow("FIFO as the log") << HostileEntries::Kind::Fifo << QStringLiteral("-wal");
    }

    void specialEntryIsNeitherOpenedNorMoved()
    {
        QFETCH(HostileEntries::Kind, kind);
        QFETCH(QString, suffix);
        const QString entry = historyPath() + suffix;
        QByteArray secret;
        QVERIFY(HostileEntries::plant(kind, entry, m_dir->filePath("spare"), secret));
        const QByteArray before = HostileEntries::fingerprint(entry);
        // QDir::System is needed for FIFOs and broken links to be listed at all. The same filter
        // is used again at the end to show that nothing was added, renamed or removed.
        const QStringList folder =
            QDir(m_dir->filePath("data"))
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        AdHistory history(historyPath());
        QVERIFY(!history.record(adWith("Vase"), "<html>", minuteOfDay(1)));
        QVERIFY(!history.recent(10, 0));
        QVERIFY2(history.problems().contains(QDir::toNativeSeparators(historyPath())),
                 qPrintable(history.problems()));
        // No notice, because nothing was moved; the refusal shows in problems() instead.
        QCOMPARE(history.takeNotice(), QString());
        QCOMPARE(HostileEntries::fingerprint(entry), before);
        QCOMPARE(QDir(m_dir->filePath("data"))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 folder);
    }

    // Another program's SQLite database where the history should be is recognised before
    // anything is written to it, not even the journal mode, and left exactly as it is; the
    // history goes into a file beside it, and the window is told once.
    void foreignDatabaseIsLeftAsItIs_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("tables of its own")
            << QStringList{"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('kept')"};
        // A version number alone does not make a file a history, as other programs use that field
        // as well.
        QTest::newRow("a version number, no ads")
            << QStringList{"CREATE TABLE notes (text TEXT)", "PRAGMA user_version = 1"};
        // Nor does a table called ads: its columns must fit too.
        QTest::newRow("an ads table of another layout")
            << QStringList{"CREATE TABLE ads (id, title)", "INSERT INTO ads VALUES (1, 'x')"};
    }

    void foreignDatabaseIsLeftAsItIs()
    {
        QFETCH(QStringList, statements);
        QVERIFY(QDir().mkpath(m_dir->filePath("data")));
        // rawQuery() closes its connection before it returns, so the bytes read next are the
        // finished file.
        rawQuery(historyPath(), statements);
        const QByteArray before = fileBytes(historyPath());
        const QStringList folderBefore = QDir(m_dir->filePath("data")).entryList(QDir::Files);

        AdHistory history(historyPath());
        QVERIFY2(history.record(adWith("Vase"), "<html>", minuteOfDay(1)),
                 qPrintable(history.problems()));
        QCOMPARE(headingsOf(history.search("vase", 10, 0)), QStringList{"Vase"});
        const QString beside = m_dir->filePath("data/history.plakaro.sqlite");
        // From here on the store works on the file beside, and filePath() names that one and not
        // the path it was given.
        QCOMPARE(history.filePath(), beside);
        const QString notice = history.takeNotice();
        QVERIFY2(notice.contains("another program") &&
                     notice.contains(QDir::toNativeSeparators(historyPath())) &&
                     notice.contains(QDir::toNativeSeparators(beside)),
                 qPrintable(notice));
        QCOMPARE(history.takeNotice(), QString());
        // Switching the journal mode is written into the file's header, so even that would show in
        // this comparison.
        QCOMPARE(fileBytes(historyPath()), before);
        // The prefix also admits the log and other helper files of the new history. Such a file
        // beside the foreign database would mean it had been opened for writing.
        for (const QString& name : QDir(m_dir->filePath("data")).entryList(QDir::Files))
            QVERIFY2(folderBefore.contains(name) || name.startsWith("history.plakaro.sqlite"),
                     qPrintable(name));
    }

    void fileOfANewerVersionIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath("data")));
        // rawQuery() adds a result only for a statement that returns a row, so the first two add
        // nothing and the list is the version read back.
        QCOMPARE(rawQuery(historyPath(), {"CREATE TABLE ads (x)", "PRAGMA user_version = 2",
                                          "PRAGMA user_version"}),
                 QStringList{"2"});
        const QByteArray before = fileBytes(historyPath());
        AdHistory history(historyPath());
        QVERIFY(!history.record(adWith("Vase"), "<html>", QDateTime::currentDateTimeUtc()));
        QVERIFY2(history.problems().contains("newer version of Plakaro"),
                 qPrintable(history.problems()));
        QCOMPARE(fileBytes(historyPath()), before);
        // A newer layout is not damage: moving the file aside would take the history away from the
        // newer program.
        QVERIFY(QDir(m_dir->filePath("data")).entryList({"*corrupt*"}).isEmpty());
    }

    void twoStoresShareOneFile()
    {
        // On the heap so that it can be closed before the second store, which must go on working.
        auto first = std::make_unique<AdHistory>(historyPath());
        AdHistory second(historyPath());
        QVERIFY(first->record(adWith("Vase"), "<html>", minuteOfDay(1)));
        QVERIFY(second.record(adWith("Bowl"), "<html>", minuteOfDay(2)));
        QCOMPARE(headingsOf(first->recent(10, 0)), (QStringList{"Bowl", "Vase"}));
        // Each store has a connection under a name of its own. With a shared name, closing one
        // store would take the connection from the other.
        QCOMPARE(QSqlDatabase::connectionNames().size(), 2);
        first.reset();
        QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
        QCOMPARE(headingsOf(second.recent(10, 0)), (QStringList{"Bowl", "Vase"}));
    }
};

// Runs the tests under a QCoreApplication, without a display; Qt needs an application object to
// load its SQL driver plugin.
QTEST_GUILESS_MAIN(TestAdHistory)
#include "test_ad_history.moc"
