/*
 * Checks the main window's seven pages and the buttons on them from outside, by real clicks and
 * keys on a fresh TMainForm in each test. A table gives the expected look and effect of a button,
 * and one test function clicks it and compares. The common means is a snapshot: fill the ad's
 * entries, take an Entries value, act, and take another. Two equal snapshots show that moving
 * between pages ran no command that alters the ad. The About box is modal, so it is examined from
 * a timer while the click that opened it is still waiting.
 */
#include "tests/AnsweredBoxes.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/About.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// What a click on a button does, seen from outside.
enum class Effect {
    Nothing,   // disabled, or a command that leaves the page (colour, About until it is wired)
    GoTo,      // shows the page in the row
    NewAd,     // empties the ad's entries, ticks the counter box, shows the Heading page
    Finish,    // the ad goes to the clipboard, the page stays
    OtherPart, // the spell-check pass: its own tests follow what it does
};

// A snapshot of the ad as the controls show it. A field added here must also be added to
// entriesOf, fillEntries and operator==, or a change in it goes unnoticed.
struct Entries
{
    // The order of the members matters, because entriesOf fills them by position. Two strings
    // swapped here would still compile.
    QString heading, picture, picture2, description, shipping;
    bool centred = false, counter = false;
};

// Reads the controls by object name, in the order in which Entries declares its members.
Entries entriesOf(const QWidget& w)
{
    return {control<QLineEdit>(w, "Heading")->text(),
            control<QLineEdit>(w, "Picture")->text(),
            control<QLineEdit>(w, "Picture2")->text(),
            control<QPlainTextEdit>(w, "Description")->toPlainText(),
            control<QPlainTextEdit>(w, "Shipping")->toPlainText(),
            control<QCheckBox>(w, "CenterDescription")->isChecked(),
            control<QCheckBox>(w, "DoRubyLane")->isChecked()};
}

// Gives each entry a value that a new ad would visibly change or keep. The counter box is left
// unticked because a new ad ticks it, and the centre box is ticked to show that a new ad leaves it
// so.
void fillEntries(const QWidget& w)
{
    control<QLineEdit>(w, "Heading")->setText("Blue glass vase");
    control<QLineEdit>(w, "Picture")->setText("http://pics.example/vase.jpg");
    control<QLineEdit>(w, "Picture2")->setText("http://pics.example/vase2.jpg");
    control<QPlainTextEdit>(w, "Description")->setPlainText("Hand blown\nTen inches tall");
    control<QPlainTextEdit>(w, "Shipping")->setPlainText("Buyer pays shipping");
    control<QCheckBox>(w, "CenterDescription")->setChecked(true);
    control<QCheckBox>(w, "DoRubyLane")->setChecked(false);
}

// Compares field by field. The tests use it through QVERIFY, so a failure says that two snapshots
// differ but not in which field.
bool operator==(const Entries& a, const Entries& b)
{
    return a.heading == b.heading && a.picture == b.picture && a.picture2 == b.picture2 &&
           a.description == b.description && a.shipping == b.shipping && a.centred == b.centred &&
           a.counter == b.counter;
}

} // namespace

// Lets Effect be a column of the test table. The macro has to stand at global scope, hence after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(Effect)

class TestWindowButtons : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the page indexes that the other tests use as plain numbers. Object name and caption
    // differ in places: index 5 is the widget "FinishPage" under the caption "Spelling".
    void pagesInTheirOrder()
    {
        TMainForm form;
        const QStringList names{"TitlePage",    "HeadingPage", "ImagePage", "DescriptionPage",
                                "ShippingPage", "FinishPage",  "DonePage"};
        const QStringList captions{"Start",    "Heading",  "Image", "Description",
                                   "Shipping", "Spelling", "Done"};
        // Checked first, so that the loop below never asks for a page that is not there.
        QCOMPARE(pages(form)->count(), 7);
        QCOMPARE(pages(form)->tabPosition(), QTabWidget::South);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(pages(form)->widget(i)->objectName(), names[i]);
            QCOMPARE(pages(form)->tabText(i), captions[i]);
        }
        QCOMPARE(form.activePage(), int(StartPage));
    }

    // One row for each button: where it sits, how it looks and what a click does. The numbers are
    // page indexes, 0 for Start to 6 for Done.
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<Effect>("effect");
        QTest::addColumn<int>("target");

        // The target matters for GoTo and NewAd alone; the other effects leave it at -1, which is
        // no page.
        const auto row = [](const char* name, int page, const char* caption, bool enabled,
                            bool isDefault, Effect effect, int target = -1) {
            QTest::newRow(name) << QString::fromLatin1(name) << page << QString::fromLatin1(caption)
                                << enabled << isDefault << effect << target;
        };
        using E = Effect;
        row("BitBtn1", 0, "Back", false, false, E::Nothing);
        // The one button that starts a new ad. It clears the old entries and goes on to page 1.
        row("BitBtn2", 0, "Next", true, true, E::NewAd, 1);
        row("BitBtn3", 0, "Cancel", false, false, E::Nothing);
        row("BitBtn4", 0, "Finish", false, false, E::Nothing);
        row("BitBtn5", 1, "Back", true, false, E::GoTo, 0);
        row("BitBtn6", 1, "Next", true, true, E::GoTo, 2);
        row("BitBtn7", 1, "Cancel", true, false, E::GoTo, 0);
        row("BitBtn8", 1, "Finish", false, false, E::Nothing);
        row("BitBtn9", 2, "Back", true, false, E::GoTo, 1);
        row("BitBtn10", 2, "Next", true, false, E::GoTo, 3);
        row("BitBtn11", 2, "Cancel", true, false, E::GoTo, 0);
        row("BitBtn12", 2, "Finish", false, false, E::Nothing);
        row("BitBtn13", 3, "Back", true, false, E::GoTo, 2);
        row("BitBtn14", 3, "Next", true, false, E::GoTo, 4);
        row("BitBtn15", 3, "Cancel", true, false, E::GoTo, 0);
        row("BitBtn16", 3, "Finish", false, false, E::Nothing);
        row("BitBtn17", 4, "Back", true, false, E::GoTo, 3);
        row("BitBtn18", 4, "Next", true, false, E::GoTo, 5);
        row("BitBtn19", 4, "Cancel", true, false, E::GoTo, 0);
        // Finish is enabled from the Shipping page on; on pages 0 to 3 it is disabled.
        row("BitBtn20", 4, "Finish", true, false, E::Finish);
        row("BitBtn21", 5, "Back", true, false, E::GoTo, 4);
        row("BitBtn22", 5, "Next", true, false, E::OtherPart);
        row("BitBtn23", 5, "Cancel", true, false, E::GoTo, 0);
        row("BitBtn24", 5, "Finish", true, false, E::Finish);
        row("BitBtn25", 6, "Back", true, false, E::GoTo, 5);
        row("BitBtn26", 6, "Next", false, false, E::Nothing);
        // New on the last page just returns to Start and keeps the entries. They are cleared by
        // the Next button there.
        row("BitBtn27", 6, "New", true, false, E::GoTo, 0);
        row("BitBtn28", 6, "Finish", true, false, E::Finish);
        // For the OtherPart rows the look of the button is checked, but it is not clicked here.
        row("SpeedButton4", 0, "About", true, false, E::OtherPart);
        row("SpeedButton1", 1, "Set Heading Color", true, false, E::OtherPart);
        row("SpeedButton2", 3, "Set Description Color", true, false, E::OtherPart);
        row("SpeedButton3", 4, "Set Shipping Color", true, false, E::OtherPart);
    }

    // Checks the look of the button first, then fills the ad, clicks and compares the outcome with
    // the row's effect.
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(bool, isDefault);
        QFETCH(Effect, effect);
        QFETCH(int, target);

        TMainForm form;
        QVERIFY(showAndActivate(form));
        auto* button = control<QAbstractButton>(form, qPrintable(name));
        QCOMPARE(button->text(), caption);
        // A button moved to another page would still be found by name, so its page is checked
        // separately.
        QVERIFY(pages(form)->widget(page)->isAncestorOf(button));
        QCOMPARE(button->isEnabled(), enabled);
        QVERIFY(!button->icon().isNull());
        // The wizard buttons are push buttons with a fixed size and row; the others must be tool
        // buttons that take no focus when clicked.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QCOMPARE(push->isDefault(), isDefault);
            // With autoDefault on, a push button that gets the focus would become the default and
            // take Enter from the intended one.
            QVERIFY(!push->autoDefault());
            QCOMPARE(push->size(), QSize(75, 25));
            QCOMPARE(push->y(), 284);
            // The four places are listed because they are not evenly spaced: 84 pixels between the
            // first three, 82 before the last.
            QVERIFY(QList<int>({204, 288, 372, 454}).contains(push->x()));
        } else {
            QVERIFY(qobject_cast<QToolButton*>(button));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        // These clicks open dialogs or start the spelling pass, which need a set-up of their own.
        if (effect == Effect::OtherPart)
            return;

        // Created before the click so that a message box raised by it is recorded.
        AnsweredBoxes boxes;
        fillEntries(form);
        const Entries before = entriesOf(form);
        // The button has to be on the page shown for the click to reach it. The entries are filled
        // before this, and the snapshot is taken before the page changes.
        form.setActivePage(page);
        // Replaces whatever the clipboard held, so the heading found there after Finish must come
        // from this click.
        QGuiApplication::clipboard()->setText("old");
        QTest::mouseClick(button, Qt::LeftButton);

        switch (effect) {
        // A click on a disabled button must change neither page nor entries and raise no box.
        case Effect::Nothing:
            QCOMPARE(form.activePage(), page);
            QVERIFY(entriesOf(form) == before);
            QVERIFY(boxes.shown.isEmpty());
            break;
        case Effect::GoTo:
            QCOMPARE(form.activePage(), target);
            QVERIFY(entriesOf(form) == before);
            QVERIFY(boxes.shown.isEmpty());
            break;
        case Effect::NewAd: {
            QCOMPARE(form.activePage(), target);
            // Starts from the old snapshot, so shipping text and centring are expected to survive,
            // while the other texts are emptied and the counter box is ticked.
            Entries expected = before;
            expected.heading = expected.picture = expected.picture2 = expected.description = "";
            expected.counter = true;
            QVERIFY(entriesOf(form) == expected);
            break;
        }
        case Effect::Finish:
            QCOMPARE(form.activePage(), page);
            QVERIFY(entriesOf(form) == before);
            // Finish reports with exactly one box.
            QCOMPARE(boxes.shown.size(), 1);
            QVERIFY(QGuiApplication::clipboard()->text().contains("Blue glass vase"));
            break;
        // Not reached, since such rows returned above; the case keeps the switch complete.
        case Effect::OtherPart:
            break;
        }
    }

    // Every page can follow every other by its tab; Ctrl+Tab and Ctrl+Shift+Tab wrap around.
    void pageKeysWrap_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<int>("to");
        // Adding 6 modulo 7 is one step back without a negative number: page 0 gives 6, and page 3
        // gives 9 % 7 = 2. Forwards, page 6 gives 7 % 7 = 0.
        for (int page = 0; page < 7; ++page) {
            QTest::addRow("ctrl+tab on %d", page) << page << false << (page + 1) % 7;
            QTest::addRow("ctrl+shift+tab on %d", page) << page << true << (page + 6) % 7;
        }
    }

    void pageKeysWrap()
    {
        QFETCH(int, from);
        QFETCH(bool, backwards);
        QFETCH(int, to);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(from);
        // Qt reports Shift+Tab as Key_Backtab, so the backwards key is sent that way. Both go to
        // the focused widget, as typed keys would, which is why the window must be active.
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form.activePage(), to);
    }

    // Choosing a page by its tab runs no command: the Heading tab starts no new ad.
    void tabClickClearsNothing()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        // A new ad would tick this box, so it must be unticked in a window just opened.
        QVERIFY(!control<QCheckBox>(form, "DoRubyLane")->isChecked());
        fillEntries(form);
        const Entries before = entriesOf(form);
        // Heading comes up twice, from Start and from Done, and each step goes to a page other
        // than the current one.
        for (int page : {1, 4, 0, 6, 1}) {
            QTest::mouseClick(tabStrip(form), Qt::LeftButton, {},
                              tabStrip(form)->tabRect(page).center());
            QCOMPARE(form.activePage(), page);
            QVERIFY(entriesOf(form) == before);
        }
    }

    // Cancel keeps the unfinished ad; the next Next on the Start page clears it.
    void cancelKeepsThenNextClears()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        // BitBtn15 is the Cancel button of this page.
        form.setActivePage(DescriptionPage);
        fillEntries(form);
        const Entries before = entriesOf(form);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn15"), Qt::LeftButton);
        QCOMPARE(form.activePage(), int(StartPage));
        QVERIFY(entriesOf(form) == before);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(form.activePage(), int(HeadingPage));
        // Compared by field, because some entries are cleared while the shipping text and the
        // centring, which belong to the defaults, stay.
        const Entries after = entriesOf(form);
        QCOMPARE(after.heading, QString());
        QCOMPARE(after.description, QString());
        QCOMPARE(after.shipping, before.shipping);
        QCOMPARE(after.centred, before.centred);
        QVERIFY(after.counter);
    }

    // About opens the About box modally, centred on the screen wherever the window stands, with
    // OK focused; Enter or its close button closes it, and the window is on the page it was on.
    void aboutOpensTheAboutBox_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("close button") << false;
    }

    void aboutOpensTheAboutBox()
    {
        QFETCH(bool, byEnter);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        // Moves the window to a corner, so that a box centred on the window would not pass as
        // centred on the screen.
        form.move(10, 10);
        const QRect screen = form.screen()->availableGeometry();
        // Makes sure of that: with both centres equal, the check below would prove nothing.
        QVERIFY(form.frameGeometry().center() != screen.center());
        form.createAboutBox();
        QDialog* box = form.aboutBox();
        // The box exists before the button is clicked, but hidden.
        QVERIFY(box && !box->isVisible());
        QString openTitle, focused;
        bool modal = false, centred = false;
        // The click below does not return while the modal box is open. This timer, queued
        // beforehand, runs inside the box's own loop, notes its state and must close it, or the
        // test would hang.
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == box;
            openTitle = box->windowTitle();
            focused = box->focusWidget() ? box->focusWidget()->objectName() : QString();
            const QPoint offset = box->frameGeometry().center() - screen.center();
            // Allows two pixels in total, since the centre of a rectangle is rounded to whole
            // pixels: an offset of (1, -1) still counts as centred.
            centred = offset.manhattanLength() <= 2;
            if (byEnter)
                QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            else
                box->close();
        });
        QTest::mouseClick(control<QAbstractButton>(form, "SpeedButton4"), Qt::LeftButton);
        QVERIFY(modal);
        QCOMPARE(openTitle, QStringLiteral("About"));
        QCOMPARE(focused, QStringLiteral("OKButton"));
        QVERIFY(centred);
        QVERIFY(!box->isVisible());
        QCOMPARE(form.activePage(), int(StartPage));
        QVERIFY(form.isVisible());
    }

    // Another part of the program shows pages by index; no handler runs on that either.
    void settingThePageRunsNoCommand()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        fillEntries(form);
        const Entries before = entriesOf(form);
        // Starts from the Start page, leaves it at once and visits Heading, the page a new ad
        // would show.
        for (int page : {6, 1, 3, 4, 0}) {
            form.setActivePage(page);
            QCOMPARE(form.activePage(), page);
        }
        QVERIFY(entriesOf(form) == before);
    }
};

QTEST_MAIN(TestWindowButtons)
#include "test_window_buttons.moc"
