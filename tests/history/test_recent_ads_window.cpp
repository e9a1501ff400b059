// The Recent Ads window on the offscreen platform: the list, the search field, Open, Copy and
// Delete by mouse and keyboard, and the status line.
#include "tests/history/HistoryFixtures.h"

#include "modules/history/AdHistory.h"
#include "tests/AnsweredBoxes.h"
#include "tests/HeldDatabase.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/MessageBox.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

// Drives a real RecentAdsWindow with key and mouse events over a history file in a temporary
// directory, then checks the list, the status line, the message boxes and the emitted signal. A
// test first prepares the history or its file, then calls present(), which is when the window
// reads it. Where a box is expected, an AnsweredBoxes object is made before the action, so that it
// can answer and record the box. The metatype declaration lets AdContent be taken out of the
// QVariant in which QSignalSpy keeps a signal's argument.
Q_DECLARE_METATYPE(AdContent)

namespace {

// Searches the window's children at all depths for one with both this object name and type T. A
// miss ends the whole test program through qFatal, so callers use the result without a null check;
// renaming a control in the window means changing the name here too.
template <typename T> T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}

// Types the text key by key; keyClicks knows only the keys of ASCII characters.
void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // For "zür", z and r go through keyClick, while ü is sent as an unknown key that carries
        // only its text, which is what a line edit inserts.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One recorded ad: the entries and the HTML stored with them. The HTML is a byte string, so the
// copy test can compare exact bytes.
struct Fixture
{
    AdContent content;
    std::string html;
};

// Oldest first; the list shows them the other way round. The HTML is not what Finish would make
// of the entries, so Copy is seen to give the recorded bytes.
const Fixture fixtures[] = {
    {adWith("Blue glass vase", "Hand blown, ten inches tall", "Buyer pays shipping"),
     "<p>vase \xC3\xA9\xE2\x80\x93 as it went out</p>"},
    {adWith("Oak chair", "Solid wood", "Pickup only in Z\xC3\xBCrich"), "<p>chair</p>"},
    {adWith("Garden bench",
            "Weathered   teak\r\nwith more words than the list shows: one two three four five",
            "Freight"),
     "<p>bench</p>"},
};
// The fixtures' headings in reverse, kept by hand: adding or reordering a fixture means changing
// this list too. Tests count Down presses from its first entry, which is the selected ad when the
// window opens.
const QStringList newestFirst{"Garden bench", "Oak chair", "Blue glass vase"};

// The reference points into the constant array, so it stays valid for the whole run. An unknown
// heading is a mistake in the test itself and ends the program.
const Fixture& fixtureHeaded(const QString& heading)
{
    for (const Fixture& f : fixtures) {
        if (heading == QString::fromStdString(f.content.Heading))
            return f;
    }
    qFatal("no fixture headed %s", qPrintable(heading));
}

// An item's display text is the heading, a line break and then the date line, so the part before
// the first break is the heading. Only rows the model has loaded so far are counted; with a long
// history that is fewer than all the ads.
QStringList listedHeadings(const QWidget& window)
{
    const QAbstractItemModel* model = control<QListView>(window, "adList")->model();
    QStringList headings;
    for (int row = 0; row < model->rowCount(); ++row)
        headings << model->index(row, 0).data().toString().section(u'\n', 0, 0);
    return headings;
}

// With no current item the index is invalid and its data is empty, so "nothing selected" comes
// back as an empty string rather than a failure.
QString selectedHeading(const QWidget& window)
{
    const QModelIndex current = control<QListView>(window, "adList")->currentIndex();
    return current.data().toString().section(u'\n', 0, 0);
}

// A failing QCOMPARE marks the test as failed but returns only from this helper, so the caller
// carries on with its next line.
void compareEntries(const AdContent& got, const AdContent& expected)
{
    QCOMPARE(got.Heading, expected.Heading);
    QCOMPARE(got.Picture, expected.Picture);
    QCOMPARE(got.Picture2, expected.Picture2);
    QCOMPARE(got.Description, expected.Description);
    QCOMPARE(got.DoRubyLane, expected.DoRubyLane);
}

} // namespace

class TestRecentAdsWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the directory and before the window, because the history's file lies in the
    // directory and the window is built on the history.
    std::unique_ptr<AdHistory> m_history;
    std::unique_ptr<RecentAdsWindow> m_window;

    // init() does not create the data directory. Opening the history has to make it, and a test
    // can get in the way by putting something else there first.
    QString historyPath() const { return m_dir->filePath(QStringLiteral("data/history.sqlite")); }

    // The window as the seller meets it: shown, active, the focus in the search field.
    bool present()
    {
        m_window->present();
        // Activation arrives through the event loop, and keyboard focus depends on it. The result
        // is false when the wait times out, so callers wrap the call in QVERIFY.
        return QTest::qWaitForWindowActive(m_window.get());
    }

    QLineEdit* search() const { return control<QLineEdit>(*m_window, "searchField"); }
    QListView* list() const { return control<QListView>(*m_window, "adList"); }
    QLabel* statusLine() const { return control<QLabel>(*m_window, "statusLine"); }

    void recordFixtures()
    {
        // The ads get minutes 1, 2 and 3, so their order by time is fixed and does not depend on
        // how fast they are recorded.
        int minute = 0;
        for (const Fixture& f : fixtures)
            QVERIFY(m_history->record(f.content, f.html, minuteOfDay(++minute)));
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees another's
    // ads. The window is made but not presented, which leaves a test free to record ads or spoil
    // the file first.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_history = std::make_unique<AdHistory>(historyPath());
        m_window = std::make_unique<RecentAdsWindow>(*m_history);
    }

    void cleanup()
    {
        // The order matters: the window uses the history, and the history may hold its file open,
        // which on Windows would keep the directory from being removed.
        m_window.reset();
        m_history.reset();
        m_dir.reset();
    }

    void makingTheWindowReadsNothing()
    {
        // Constructing the history and the window must neither open a database connection nor
        // create the file; the first present() does both.
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(!QFile::exists(historyPath()));
        QVERIFY(present());
        QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
        QVERIFY(QFile::exists(historyPath()));
    }

    void listsNewestFirstWithDateAndFirstWords()
    {
        recordFixtures();
        QVERIFY(present());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Recent Ads"));
        QCOMPARE(listedHeadings(*m_window), newestFirst);
        QCOMPARE(selectedHeading(*m_window), newestFirst.first());
        QCOMPARE(QApplication::focusWidget(), search());
        QVERIFY(!statusLine()->isVisible());
        QVERIFY(!control<QLabel>(*m_window, "emptyNote")->isVisible());
        QVERIFY(control<QLabel>(*m_window, "keepsDefaultsNote")->isVisible());

        // Row 0 is Garden bench, the ad recorded at minute 3. Everything after the first line
        // break is the date and the start of the description.
        const QString second = list()->model()->index(0, 0).data().toString().section(u'\n', 1);
        const QString date =
            QLocale::system().toString(minuteOfDay(3).toLocalTime(), QLocale::ShortFormat);
        // The three blanks and the CR LF in the description come out as single blanks, and twelve
        // of its fourteen words are shown before the ellipsis.
        QCOMPARE(second, date + QStringLiteral("  \u00B7  Weathered teak with more words than "
                                               "the list shows: one two three\u2026"));
    }

    void typingFilters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("heading") << "vase" << QStringList{"Blue glass vase"};
        // "ten" matches a whole word and "inch" only the start of "inches", so an unfinished word
        // already finds its ad.
        QTest::newRow("start of a description word")
            << "ten inch" << QStringList{"Blue glass vase"};
        QTest::newRow("shipping, accented") << "zür" << QStringList{"Oak chair"};
        QTest::newRow("shipping, plain") << "zur" << QStringList{"Oak chair"};
        // "shipping" is in the vase ad and "f" begins "Freight" in the bench ad. No single ad has
        // both, so nothing is listed: all words must match within one ad.
        QTest::newRow("in two ads") << "shipping f" << QStringList{};
        // Blanks alone hold no word to search for, so the list stays unfiltered instead of
        // becoming empty.
        QTest::newRow("no word") << "  " << newestFirst;
    }

    void typingFilters()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        recordFixtures();
        QVERIFY(present());
        type(search(), typed);
        // Compared with no wait after the last key, so the list has to be filtered while the key
        // event is handled. A delayed search would need a wait here.
        QCOMPARE(listedHeadings(*m_window), listed);
        // value(0) gives an empty string for an empty list, which is also what selectedHeading()
        // returns when nothing is selected.
        QCOMPARE(selectedHeading(*m_window), listed.value(0));
        const QLabel* empty = control<QLabel>(*m_window, "emptyNote");
        QCOMPARE(empty->isVisible(), listed.isEmpty());
        QCOMPARE(control<QPushButton>(*m_window, "openButton")->isEnabled(), !listed.isEmpty());

        search()->clear();
        QCOMPARE(listedHeadings(*m_window), newestFirst);
    }

    void keyboardAndMouseOpen_data()
    {
        QTest::addColumn<QString>("keys"); // d = Down, u = Up, then how the ad is opened
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Enter in the search field") << ""
                                                   << "search"
                                                   << "Garden bench";
        QTest::newRow("Down twice, Enter") << "dd"
                                           << "search"
                                           << "Blue glass vase";
        // Five presses on three rows: the selection stops at the last ad and does not wrap round
        // to the first.
        QTest::newRow("Down past the end") << "ddddd"
                                           << "search"
                                           << "Blue glass vase";
        QTest::newRow("Down, Down, Up") << "ddu"
                                        << "search"
                                        << "Oak chair";
        QTest::newRow("Enter in the list") << "d"
                                           << "list"
                                           << "Oak chair";
        QTest::newRow("keypad Enter in the list") << "d"
                                                  << "keypad"
                                                  << "Oak chair";
        QTest::newRow("Open button") << "dd"
                                     << "button"
                                     << "Blue glass vase";
        QTest::newRow("double click") << "d"
                                      << "double click"
                                      << "Oak chair";
    }

    void keyboardAndMouseOpen()
    {
        QFETCH(QString, keys);
        QFETCH(QString, how);
        QFETCH(QString, opened);
        recordFixtures();
        QVERIFY(present());
        QSignalSpy spy(m_window.get(), &RecentAdsWindow::openRequested);
        // The arrow keys go to the search field, yet the selection moves in the list, so the
        // seller need not leave the field to choose an ad.
        for (const QChar key : keys)
            QTest::keyClick(search(), key == u'd' ? Qt::Key_Down : Qt::Key_Up);
        // Checked before opening, so that a wrong selection is told apart from a wrong ad being
        // opened.
        QCOMPARE(selectedHeading(*m_window), opened);

        if (how == "search") {
            QTest::keyClick(search(), Qt::Key_Return);
        } else if (how == "list") {
            QTest::keyClick(list(), Qt::Key_Return);
        } else if (how == "keypad") {
            // The keypad's Enter has a key code of its own, Key_Enter, distinct from Key_Return,
            // so handling one does not cover the other.
            QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (how == "button") {
            QTest::mouseClick(control<QPushButton>(*m_window, "openButton"), Qt::LeftButton);
        } else {
            // visualRect() is in viewport coordinates, so the clicks below go to the viewport and
            // not to the list itself.
            const QRect item = list()->visualRect(list()->currentIndex());
            // A double click is a click and then a second press, as the view sees it.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, item.center());
        }
        // Exactly one signal: the single click that comes before the double click must not open
        // the ad as well.
        QCOMPARE(spy.size(), 1);
        compareEntries(spy.at(0).at(0).value<AdContent>(), fixtureHeaded(opened).content);
        QVERIFY(m_window->isVisible());
    }

    void copyPutsTheRecordedBytesOnTheClipboard()
    {
        recordFixtures();
        QVERIFY(present());
        // Puts known other text on the clipboard, so the comparison cannot pass on something left
        // there earlier.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        QTest::keyClicks(search(), QStringLiteral("vase"));
        AnsweredBoxes boxes;
        QTest::mouseClick(control<QPushButton>(*m_window, "copyButton"), Qt::LeftButton);

        // The clipboard holds Unicode text, so it is converted back to bytes for the comparison.
        // The vase fixture is the one whose HTML has bytes outside ASCII, so a wrong conversion
        // shows here.
        QCOMPARE(QGuiApplication::clipboard()->text().toLocal8Bit(),
                 QByteArray::fromStdString(fixtureHeaded("Blue glass vase").html));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Information"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boxes.shown[0].text, adReadyMessage);
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Delete key, Yes") << true << QMessageBox::Yes;
        QTest::newRow("Delete key, No") << true << QMessageBox::No;
        QTest::newRow("button, Yes") << false << QMessageBox::Yes;
        QTest::newRow("button, No") << false << QMessageBox::No;
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, byKey);
        QFETCH(QMessageBox::StandardButton, answer);
        recordFixtures();
        QVERIFY(present());
        // Moves to Oak chair, the middle of three ads, so that there is a neighbour on both sides
        // when it is deleted.
        QTest::keyClick(search(), Qt::Key_Down);
        AnsweredBoxes boxes(answer);
        if (byKey) {
            // The key has to reach the list: in the search field Delete edits the text and asks
            // nothing.
            list()->setFocus();
            QTest::keyClick(list(), Qt::Key_Delete);
        } else {
            QTest::mouseClick(control<QPushButton>(*m_window, "deleteButton"), Qt::LeftButton);
        }

        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Question);
        QCOMPARE(boxes.shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so an Enter pressed by habit does not delete the ad.
        QCOMPARE(boxes.shown[0].defaultButton, QMessageBox::No);
        QVERIFY2(boxes.shown[0].text.contains(u"\u201COak chair\u201D"),
                 qPrintable(boxes.shown[0].text));
        const bool deleted = answer == QMessageBox::Yes;
        // Row 1 is Blue glass vase after Yes, having moved up into the gap, and still Oak chair
        // after No; the selection is compared with that row below.
        const QStringList left =
            deleted ? QStringList{"Garden bench", "Blue glass vase"} : newestFirst;
        QCOMPARE(listedHeadings(*m_window), left);
        // Reads the history itself as well, since a list that merely hid the row would pass the
        // check above.
        QCOMPARE(headingsOf(m_history->recent(10, 0)), left);
        // The selection stays in the same place in the list.
        QCOMPARE(selectedHeading(*m_window), left[1]);
    }

    // Another program holds the file: the ad stays, and the error box and the status line say why,
    // naming the file.
    void deleteThatFailsSaysWhy()
    {
        recordFixtures();
        QVERIFY(present());
        // Taken only after the window has read its list, so it is the delete that meets the held
        // file and not the first reading.
        HeldDatabase holder(historyPath(), m_dir->filePath(QStringLiteral("holding")), "");
        QVERIFY(holder.waitUntilHeld());
        AnsweredBoxes boxes(QMessageBox::Yes);

        QTest::mouseClick(control<QPushButton>(*m_window, "deleteButton"), Qt::LeftButton);

        // The first box is the question, answered Yes; the second reports the failure.
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].icon, QMessageBox::Critical);
        const QString said = QStringLiteral("The ad was not deleted from the ad history %1: ")
                                 .arg(QDir::toNativeSeparators(historyPath()));
        QVERIFY2(boxes.shown[1].text.startsWith(said), qPrintable(boxes.shown[1].text));
        QVERIFY(statusLine()->isVisible());
        QCOMPARE(statusLine()->text(), boxes.shown[1].text);
        QCOMPARE(listedHeadings(*m_window), newestFirst);
        QCOMPARE(selectedHeading(*m_window), newestFirst[0]);

        // The hold is given up before the history is read again, to show that the ad is still in
        // the file and not only in the list.
        holder.release();
        QCOMPARE(headingsOf(m_history->recent(10, 0)), newestFirst);
    }

    void deleteShowsAHeadingAsTyped()
    {
        QVERIFY(m_history->record(adWith("<b>Vase</b> & <i>bowl"), "<p>",
                                  QDateTime::currentDateTimeUtc()));
        QVERIFY(present());
        AnsweredBoxes boxes(QMessageBox::No);
        QTest::mouseClick(control<QPushButton>(*m_window, "deleteButton"), Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 1);
        // The box reads a text that looks like HTML as HTML: the heading's characters show, as
        // typed, not its markup.
        const QString text = boxes.shown[0].text;
        // Makes sure the text really would be taken as HTML; otherwise the rendering below would
        // not match what the box shows.
        QVERIFY(Qt::mightBeRichText(text));
        // Rendering the text and reading it back as plain text gives what the seller sees: escaped
        // characters return as typed, while unescaped tags would vanish.
        QTextDocument shown;
        shown.setHtml(text);
        QCOMPARE(shown.toPlainText(),
                 QStringLiteral("Delete \u201C<b>Vase</b> & <i>bowl\u201D "
                                "from the recent ads? This cannot be undone."));
        // Tooltips also guess whether a text is HTML, so the heading is escaped and put inside a
        // paragraph of its own.
        QCOMPARE(list()->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("<p>&lt;b&gt;Vase&lt;/b&gt; &amp; &lt;i&gt;bowl</p>"));
    }

    void deleteInTheSearchFieldEditsTheText()
    {
        recordFixtures();
        QVERIFY(present());
        QTest::keyClicks(search(), QStringLiteral("oakx"));
        // The cursor now stands before the x, so Delete removes it and leaves "oak", which finds
        // Oak chair again.
        QTest::keyClick(search(), Qt::Key_Left);
        AnsweredBoxes boxes;
        QTest::keyClick(search(), Qt::Key_Delete);
        QCOMPARE(search()->text(), QStringLiteral("oak"));
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(listedHeadings(*m_window), QStringList{"Oak chair"});
    }

    void escapeCloses_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::newRow("search field") << false;
        QTest::newRow("list") << true;
    }

    void escapeCloses()
    {
        QFETCH(bool, inList);
        recordFixtures();
        QVERIFY(present());
        // The cast gives both branches a common type; a QListView pointer and a QLineEdit pointer
        // do not convert to each other.
        QWidget* target = inList ? static_cast<QWidget*>(list()) : search();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
    }

    void longHistoryIsReadAsTheListScrolls()
    {
        constexpr int ads = 250;
        for (int i = 0; i < ads; ++i) {
            const std::string heading = "Ad " + std::to_string(i);
            // The ad's number is also its minute, so Ad 249 is the newest and Ad 0 the oldest.
            QVERIFY(m_history->record(adWith(heading.c_str()), "<p>", minuteOfDay(i)));
        }
        QVERIFY(present());
        const int firstPage = list()->model()->rowCount();
        // The first reading must stop short of all 250 ads, or the scrolling below would prove
        // nothing.
        QVERIFY2(firstPage < ads, qPrintable(QString::number(firstPage)));
        list()->setFocus();
        // End goes to the last row loaded so far, which makes the view fetch more. The limit of
        // five presses lets the test fail, not hang, if loading stops.
        for (int i = 0; i < 5 && list()->model()->rowCount() < ads; ++i)
            QTest::keyClick(list(), Qt::Key_End);
        QCOMPARE(list()->model()->rowCount(), ads);
        QCOMPARE(listedHeadings(*m_window).last(), QStringLiteral("Ad 0"));
        QCOMPARE(listedHeadings(*m_window).first(), QStringLiteral("Ad 249"));
    }

    void refreshShowsANewAdAndKeepsTheSelection()
    {
        recordFixtures();
        QVERIFY(present());
        QTest::keyClick(search(), Qt::Key_Down);
        // Minute 30 is later than the fixtures' 1 to 3, so the new ad goes to the top.
        QVERIFY(m_history->record(adWith("New lamp"), "<p>lamp</p>", minuteOfDay(30)));
        m_window->refresh();
        QCOMPARE(listedHeadings(*m_window), QStringList{"New lamp"} + newestFirst);
        // The selection follows the ad, not the row: Oak chair has moved from row 1 to row 2.
        QCOMPARE(selectedHeading(*m_window), QStringLiteral("Oak chair"));
    }

    void statusLineSaysWhyTheFileCannotBeOpened()
    {
        // A plain file takes the name of the directory the history needs, so neither the directory
        // nor the database in it can be made.
        QFile blocker(m_dir->filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Finish's recording fails quietly; the window says so and where the file is.
        QVERIFY(!m_history->record(adWith("Vase"), "<p>", QDateTime::currentDateTimeUtc()));
        QVERIFY(present());

        const QString status = statusLine()->text();
        QVERIFY(statusLine()->isVisible());
        // Two messages in order: the failed recording, then why the file cannot be opened. The
        // reason after the colon is left out of the comparison.
        QVERIFY2(
            status.startsWith(QStringLiteral("The last ad was not recorded.\nThe ad history ") +
                              QDir::toNativeSeparators(historyPath()) +
                              QStringLiteral(" cannot be opened: ")),
            qPrintable(status));
        QVERIFY(listedHeadings(*m_window).isEmpty());
        // A history that could not be read must not be presented as one with no ads.
        QVERIFY(!control<QLabel>(*m_window, "emptyNote")->isVisible());
        QVERIFY(!control<QPushButton>(*m_window, "copyButton")->isEnabled());
        AnsweredBoxes boxes;
        QSignalSpy spy(m_window.get(), &RecentAdsWindow::openRequested);
        // With nothing selected, Enter must do nothing at all: no box and no signal.
        QTest::keyClick(search(), Qt::Key_Return);
        QVERIFY(boxes.shown.isEmpty());
        QCOMPARE(spy.size(), 0);
    }

    void statusLineSaysOnceThatADamagedFileWasMovedAside()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath("data")));
        QFile damaged(historyPath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Writes 700 bytes that do not start with SQLite's file header, so the file is refused as
        // a database.
        QVERIFY(damaged.write(QByteArray("not a database").repeated(50)) > 0);
        damaged.close();

        QVERIFY(present());
        QVERIFY(statusLine()->isVisible());
        // Only the fixed part of the new name is compared; what follows ".corrupt-" is left open.
        QVERIFY2(statusLine()->text().contains(QStringLiteral(" was moved aside to ") +
                                               QDir::toNativeSeparators(historyPath()) +
                                               QStringLiteral(".corrupt-")),
                 qPrintable(statusLine()->text()));
        // A new, empty history has taken the damaged file's place, so the usual note for an empty
        // list appears.
        QCOMPARE(control<QLabel>(*m_window, "emptyNote")->text(),
                 QStringLiteral("No ads recorded yet. Every Finish records its ad here."));

        // Presenting the same window a second time shows that the notice is not repeated.
        m_window->close();
        QVERIFY(present());
        QVERIFY(!statusLine()->isVisible());
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates and the guiless variant does not.
QTEST_MAIN(TestRecentAdsWindow)
#include "test_recent_ads_window.moc"
