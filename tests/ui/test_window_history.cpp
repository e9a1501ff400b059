// The main window and the ad history: Finish records the ad, the Start page's button and Ctrl+H
// open Recent Ads, and opening a recorded ad fills the wizard's entries and nothing else.
#include "modules/history/AdHistory.h"
#include "tests/AnsweredBoxes.h"
#include "tests/HeldDatabase.h"
#include "tests/TestFiles.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/history/RecentAdsWindow.h"
#include "ui/services/ClipboardExport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Each recorded() call opens its own AdHistory on the file, so it reports what is stored on disk
// and not what a window happens to show. Callers take the first element as the newest ad.
struct Fixture : TemporaryPlaces
{
    std::vector<AdSummary> recorded() const
    {
        return AdHistory(context.historyPath).recent(100, 0).value();
    }
};

// The fields are set directly, with no focus and no page change, so this works on a form that was
// not shown. Earlier text is replaced, not added to. The picture address stays the same, so two
// ads typed this way differ only in heading and description.
void typeAd(TMainForm& form, const QString& heading, const QString& description)
{
    control<QLineEdit>(form, "Heading")->setText(heading);
    control<QLineEdit>(form, "Picture")->setText(QStringLiteral("https://pictures.example/a.jpg"));
    control<QPlainTextEdit>(form, "Description")->setPlainText(description);
}

// Turns to the Done page first because BitBtn28 sits there. The click is handled before mouseClick
// returns, message included, so callers can check the clipboard and the texts straight afterwards.
// An AnsweredBoxes must be alive by then to answer that message.
void finish(TMainForm& form)
{
    form.setActivePage(DonePage);
    QTest::mouseClick(control<QPushButton>(form, "BitBtn28"), Qt::LeftButton);
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. Each test declares its Fixture before the form, so the temporary files outlive the
// window using them. The clipboard is shared by the whole process and keeps its text from one test
// to the next.
class TestWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    void finishRecordsEachSetOfEntriesOnce()
    {
        Fixture fixture;
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        typeAd(form, QStringLiteral("Blue vase"), QStringLiteral("Hand blown.\nTen inches."));
        finish(form);
        finish(form);
        // Two clicks give two messages, but the unchanged entries give one record.
        QCOMPARE(messages.texts(), QStringList(2, adReadyMessage));
        QCOMPARE(fixture.recorded().size(), std::size_t(1));

        // appendPlainText starts a new line, so the description becomes three lines. That one
        // difference is enough to make the next Finish record a second ad.
        control<QPlainTextEdit>(form, "Description")->appendPlainText(QStringLiteral("Signed."));
        finish(form);
        const std::vector<AdSummary> ads = fixture.recorded();
        QCOMPARE(ads.size(), std::size_t(2));
        // value() unwraps the result of the load. What remains is an optional, which is empty when
        // no ad has this id, hence the check before it is dereferenced.
        const std::optional<AdRecord> newest =
            AdHistory(fixture.context.historyPath).load(ads[0].id).value();
        QVERIFY(newest);
        // The clipboard still holds the ad from the last Finish, so it has to match the newest
        // record and not the first one. The stored HTML is bytes in the local 8-bit encoding and
        // is decoded before comparing.
        QCOMPARE(QString::fromLocal8Bit(newest->html.c_str()),
                 QGuiApplication::clipboard()->text());
        QCOMPARE(newest->content.Description, std::string("Hand blown.\nTen inches.\nSigned."));
    }

    void anUnwritableHistoryNeverCostsTheAd()
    {
        Fixture fixture;
        // A regular file stands where the history's folder would have to be, so the database
        // cannot be created there whatever rights the user running the tests has.
        writeBytes(fixture.dir.filePath("plain"), "a file, not a folder");
        // The path has to change before the form is built, because the form receives the context
        // in its constructor.
        fixture.context.historyPath = fixture.dir.filePath("plain/history.sqlite");
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        typeAd(form, QStringLiteral("Blue vase"), QStringLiteral("Hand blown."));
        finish(form);
        // Exactly one message: the failed recording adds none of its own.
        QCOMPARE(messages.texts(), QStringList{adReadyMessage});
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Blue vase")));
    }

    // Without its module the history keeps nothing, the ad still goes out, and Recent Ads says
    // why.
    void withoutItsModule()
    {
        Fixture fixture;
        // Declared before the form, so the folder still exists for as long as the form may look
        // for a module in it.
        QTemporaryDir empty;
        fixture.context.moduleFolder = empty.path();
        AnsweredBoxes messages;
        TMainForm form(fixture.context);
        // Ctrl+H further down is a shortcut, and Qt delivers shortcuts only to an active window.
        QVERIFY(showAndActivate(form));
        typeAd(form, QStringLiteral("Blue vase"), QStringLiteral("Hand blown."));
        finish(form);
        QCOMPARE(messages.texts(), QStringList{adReadyMessage});
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Blue vase")));
        QVERIFY(!QFile::exists(fixture.context.historyPath));

        QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(form.recentAdsWindow());
        // QTRY_VERIFY runs the event loop until the window has appeared, for up to five seconds by
        // default. The pointer is checked first because this line dereferences it.
        QTRY_VERIFY(form.recentAdsWindow()->isVisible());
        auto* status = form.recentAdsWindow()->findChild<QLabel*>(QStringLiteral("statusLine"));
        QVERIFY(status);
        // Only the start of the text is compared: the reason after the colon depends on the
        // system.
        const QString expected = QStringLiteral("The ad history could not be opened from %1: ")
                                     .arg(empty.filePath(QStringLiteral("history.so")));
        QVERIFY2(status->isVisible() && status->text().startsWith(expected),
                 qPrintable(status->text()));
        QCOMPARE(form.recentAdsWindow()
                     ->findChild<QListView*>(QStringLiteral("adList"))
                     ->model()
                     ->rowCount(),
                 0);
    }

    // The new button takes its room from About alone, which keeps its place, caption and picture.
    void startPageButton()
    {
        Fixture fixture;
        TMainForm form(fixture.context);
        auto* about = control<QToolButton>(form, "SpeedButton4");
        auto* recent = control<QToolButton>(form, "RecentAdsButton");
        QCOMPARE(about->pos(), QPoint(204, 254));
        QCOMPARE(about->text(), QStringLiteral("About"));
        QVERIFY(!about->icon().isNull());
        QVERIFY(!recent->icon().isNull());
        // About covers x from 204 to 365 and Recent Ads from 371 to 532, which leaves five pixels
        // between them.
        QVERIFY(!about->geometry().intersects(recent->geometry()));
        // Its right edge lines up with the help text above it.
        QCOMPARE(recent->geometry().right(), control<QWidget>(form, "Memo1")->geometry().right());
        QCOMPARE(recent->y(), about->y());
        QCOMPARE(recent->height(), about->height());
        // Its place in the tab order: TestWindowKeyboard::tabOrder.
    }

    void openedByButtonEnterAndShortcut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("page");
        // The enum values are cast because the column was added as int, and QtTest insists that a
        // streamed value has its column's type. Click and Enter need the Start page, where the
        // button is; the shortcut is tried on other pages too.
        QTest::newRow("click") << "click" << int(StartPage);
        QTest::newRow("Enter on the focused button") << "enter" << int(StartPage);
        for (const WizardPage page : {StartPage, DescriptionPage, DonePage})
            QTest::addRow("Ctrl+H on page %d", int(page)) << "shortcut" << int(page);
    }

    void openedByButtonEnterAndShortcut()
    {
        QFETCH(QString, how);
        QFETCH(int, page);
        Fixture fixture;
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        auto* recent = control<QToolButton>(form, "RecentAdsButton");
        if (how == u"click") {
            QTest::mouseClick(recent, Qt::LeftButton);
        } else if (how == u"enter") {
            recent->setFocus();
            QTest::keyClick(recent, Qt::Key_Return);
        } else {
            QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
        }
        QVERIFY(form.recentAdsWindow());
        QTRY_VERIFY(form.recentAdsWindow()->isVisible());
        // Opening the window must leave the wizard on the page it was on.
        QCOMPARE(form.activePage(), page);
    }

    // Open gives the recorded entries back as typed; the colours, the centring and the shipping
    // text stay, and so does whether they count as changed.
    void openFillsTheEntriesOnly_data()
    {
        QTest::addColumn<bool>("defaultsChangedBefore");
        QTest::newRow("defaults unchanged") << false;
        QTest::newRow("defaults changed") << true;
    }

    void openFillsTheEntriesOnly()
    {
        QFETCH(bool, defaultsChangedBefore);
        Fixture fixture;
        AdContent recorded;
        recorded.Heading = "Blue vase";
        recorded.Picture = "https://pictures.example/a.jpg";
        recorded.Picture2 = "https://pictures.example/b.jpg";
        recorded.Description = "Hand blown.\nTen inches.";
        recorded.DoRubyLane = false;
        // This value and the next two differ from what the form will hold: other shipping text, an
        // unticked box and colour 0. If Open copied one of them into the form, the checks at the
        // end would show it.
        recorded.Shipping = "Recorded shipping";
        recorded.CenterDescription = true;
        recorded.HeadColor = 255;
        QVERIFY(AdHistory(fixture.context.historyPath)
                    .record(recorded, "<b>recorded</b>", QDateTime::currentDateTimeUtc()));

        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        // Typing here marks the defaults as changed, which is the state the second row needs. For
        // the first row LoadDefaults clears the mark, and the text has to survive that, since both
        // rows expect it at the end.
        control<QPlainTextEdit>(form, "Shipping")->setPlainText(QStringLiteral("Typed shipping"));
        if (!defaultsChangedBefore)
            form.LoadDefaults(); // clean again, as just loaded
        // Confirms the starting state, so that the same comparison at the end really shows that
        // Open left it alone.
        QCOMPARE(form.DefaultsChanged(), defaultsChangedBefore);

        QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
        RecentAdsWindow* window = form.recentAdsWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        auto* list = window->findChild<QListView*>(QStringLiteral("adList"));
        QVERIFY(list);
        // Return opens an ad from the list, so the row has to be there before the key is sent.
        QTRY_COMPARE(list->model()->rowCount(), 1);
        // Return in the search field opens the ad without a row being clicked. The form is filled
        // before keyClick returns, so the checks below need no waiting.
        QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("searchField")), Qt::Key_Return);

        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("Blue vase"));
        QCOMPARE(control<QLineEdit>(form, "Picture2")->text(),
                 QStringLiteral("https://pictures.example/b.jpg"));
        QCOMPARE(control<QPlainTextEdit>(form, "Description")->toPlainText(),
                 QStringLiteral("Hand blown.\nTen inches."));
        QVERIFY(!control<QCheckBox>(form, "DoRubyLane")->isChecked());
        QCOMPARE(form.activePage(), int(HeadingPage));
        QCOMPARE(control<QPlainTextEdit>(form, "Shipping")->toPlainText(),
                 QStringLiteral("Typed shipping"));
        QVERIFY(!control<QCheckBox>(form, "CenterDescription")->isChecked());
        QCOMPARE(form.HeadColor(), 0);
        QCOMPARE(form.DefaultsChanged(), defaultsChangedBefore);
    }

    // Finish while another program holds the history: the ad is on the clipboard as always, the
    // window is not held for the history, nothing is said, and the ad is recorded once the file
    // is free again.
    void finishWhileTheHistoryIsHeldRecordsLater()
    {
        Fixture fixture;
        // Recording one ad first creates the file and the ads table, which the holder's UPDATE
        // needs.
        QVERIFY(AdHistory(fixture.context.historyPath)
                    .record(AdContent(), "<b>first</b>", QDateTime::currentDateTimeUtc()));
        // A pending write keeps other writers out of an SQLite file while readers still see the
        // committed rows, so the list can show one ad below. The time 0 it sets on the first ad
        // leaves the later ad as the newest.
        HeldDatabase holder(fixture.context.historyPath, fixture.dir.filePath("holding"),
                            "UPDATE ads SET finished_at = 0;");
        // Without this wait Finish could write before the lock is taken, and the test would pass
        // without meeting a held file.
        QVERIFY2(holder.waitUntilHeld(), "sqlite3 is missing (scripts/install-deps installs it)");
        AnsweredBoxes messages;
        {
            // The inner block destroys the form before recorded() opens the file again.
            TMainForm form(fixture.context);
            QVERIFY(showAndActivate(form));
            typeAd(form, QStringLiteral("Held vase"), QStringLiteral("Finished while held."));
            finish(form);
            QCOMPARE(messages.texts(), QStringList{adReadyMessage});

            // The window's own history, so no second connection of this process is in play.
            QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
            RecentAdsWindow* window = form.recentAdsWindow();
            QVERIFY(window);
            auto* list = window->findChild<QListView*>(QStringLiteral("adList"));
            // Only the first ad is listed: the message has been shown, yet the new ad is still
            // waiting to be recorded.
            QTRY_COMPARE(list->model()->rowCount(), 1);

            holder.release();
            // The open list has to pick up the late ad by itself. QTRY keeps the event loop
            // running meanwhile, with ten seconds instead of the usual five.
            QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 2, 10000);
            QCOMPARE(messages.texts(), QStringList{adReadyMessage});
        }
        const std::vector<AdSummary> ads = fixture.recorded();
        QCOMPARE(ads.size(), std::size_t(2));
        QCOMPARE(ads.front().heading, QStringLiteral("Held vase"));
    }

    // The seller leaves Finish's message open while the history is held: the ad is recorded
    // once the file is free, before the message is closed.
    void heldHistoryIsTriedWhileTheMessageIsOpen()
    {
        Fixture fixture;
        QVERIFY(AdHistory(fixture.context.historyPath)
                    .record(AdContent(), "<b>first</b>", QDateTime::currentDateTimeUtc()));
        HeldDatabase holder(fixture.context.historyPath, fixture.dir.filePath("holding"),
                            "UPDATE ads SET finished_at = 0;");
        QVERIFY2(holder.waitUntilHeld(), "sqlite3 is missing (scripts/install-deps installs it)");
        TMainForm form(fixture.context);
        QVERIFY(showAndActivate(form));
        typeAd(form, QStringLiteral("Held vase"), QStringLiteral("Finished while held."));

        // A failing QTRY inside the callback returns from the callback alone, and the test goes
        // on. The flag is set only after the wait has succeeded, so it also shows that the
        // callback ran at all.
        bool recordedWhileOpen = false;
        AnsweredBoxes messages;
        messages.onShown = [&](const MessageBox::Request&) {
            // The message is open until this returns.
            holder.release();
            // This wait runs the event loop from inside finish(), which gives the form its chance
            // to record while the message is still open.
            QTRY_VERIFY_WITH_TIMEOUT(fixture.recorded().size() == 2, 10000);
            recordedWhileOpen = true;
        };
        finish(form);
        QCOMPARE(messages.texts(), QStringList{adReadyMessage});
        QVERIFY(recordedWhileOpen);
        QCOMPARE(fixture.recorded().front().heading, QStringLiteral("Held vase"));
    }
};

// The tests need an application object for widgets and the clipboard, which this macro creates.
// The class is declared in a .cpp file, so its moc output is included below.
QTEST_MAIN(TestWindowHistory)
#include "test_window_history.moc"
