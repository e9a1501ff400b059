/*
 * Checks what a user or a screen reader meets in the main window: position, size, fonts, layout,
 * tooltips, starting values and spoken names. Each test builds a new TMainForm and reads the
 * properties of its widgets, so no state passes from one test to the next. Tests that measure
 * positions show the form first; the others mostly read it as constructed. Tables of names and
 * expected values drive many of the checks, so a renamed or moved control needs its row changed as
 * well. The colour test runs the form's own commands, with a scoped handler giving the colour in
 * place of the user.
 */
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/ColorDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>

class TestWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void aFixedWindowInTheMiddleOfTheScreen()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Plakaro"));
        QCOMPARE(form.size(), QSize(542, 346));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // The pages fill the whole window, so a change to the form's size has to be made here too.
        QCOMPARE(pages(form)->geometry(), QRect(0, 0, 542, 346));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!form.windowIcon().isNull());
        // The available area leaves out task bars and panels, so the middle is that of the usable
        // part of the screen.
        const QRect screen = form.screen()->availableGeometry();
        // The frame is measured, title bar and borders included, and whole pixels can leave it one
        // off. On a screen 1920 wide with its centre at 959, a frame of 543 can start at 688 or
        // 689, which puts its own centre at 959 or 960.
        QVERIFY(qAbs(form.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // One sans-serif font, 13 pixels high, for the window and everything on it.
    void oneFontEverywhere()
    {
        TMainForm form;
        QCOMPARE(form.font().pixelSize(), 13);
        // The search goes through all levels, so widgets that Qt creates inside others are
        // compared too. The whole font has to match, not just its height.
        for (QWidget* widget : form.findChildren<QWidget*>())
            QVERIFY2(widget->font() == form.font(), qPrintable(widget->objectName()));
    }

    // Each control keeps its place in the page; the row of buttons lines up.
    void controlsInTheirPlaces_data()
    {
        // Places are relative to a widget's parent, not to the window. That is why controls on
        // different pages can have the same rectangle, as Description and Shipping do.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Panel2") << "Panel2" << QRect(4, 4, 185, 305);
        QTest::newRow("Image1") << "Image1" << QRect(2, 2, 180, 300);
        // About gives room to Recent Ads, an addition, beside it.
        QTest::newRow("SpeedButton4") << "SpeedButton4" << QRect(204, 254, 162, 25);
        // It ends at 371 + 162 = 533, just as Memo1 does at 204 + 329. Changing the width of one
        // means changing the other.
        QTest::newRow("RecentAdsButton") << "RecentAdsButton" << QRect(371, 254, 162, 25);
        // Six pixels wider than Memo2 and Memo3: its longest line needs them at 13 pixels.
        QTest::newRow("Memo1") << "Memo1" << QRect(204, 4, 329, 243);
        QTest::newRow("Heading") << "Heading" << QRect(4, 18, 521, 24);
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(4, 52, 163, 25);
        QTest::newRow("HeadColorBox") << "HeadColorBox" << QRect(272, 52, 29, 27);
        QTest::newRow("Memo4") << "Memo4" << QRect(4, 146, 523, 131);
        QTest::newRow("Picture") << "Picture" << QRect(4, 20, 521, 24);
        QTest::newRow("Picture2") << "Picture2" << QRect(4, 66, 521, 24);
        QTest::newRow("Memo5") << "Memo5" << QRect(2, 104, 523, 173);
        QTest::newRow("Description") << "Description" << QRect(4, 18, 527, 141);
        QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(4, 166, 183, 25);
        QTest::newRow("DescColorBox") << "DescColorBox" << QRect(300, 166, 29, 27);
        QTest::newRow("Memo6") << "Memo6" << QRect(4, 210, 523, 69);
        QTest::newRow("Shipping") << "Shipping" << QRect(4, 18, 527, 141);
        QTest::newRow("SpeedButton3") << "SpeedButton3" << QRect(4, 166, 163, 25);
        QTest::newRow("ShipColorBox") << "ShipColorBox" << QRect(300, 166, 29, 27);
        QTest::newRow("Memo7") << "Memo7" << QRect(2, 194, 523, 39);
        QTest::newRow("Memo8") << "Memo8" << QRect(4, 256, 523, 21);
        QTest::newRow("Panel3") << "Panel3" << QRect(4, 4, 185, 305);
        QTest::newRow("Memo2") << "Memo2" << QRect(204, 6, 323, 271);
        QTest::newRow("Panel4") << "Panel4" << QRect(4, 4, 185, 305);
        QTest::newRow("Memo3") << "Memo3" << QRect(204, 4, 323, 279);
    }

    void controlsInTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        auto* widget = form.findChild<QWidget*>(name);
        // The name comes from a table row, so a mistyped or renamed one fails here instead of
        // crashing on the next line.
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        // Whatever the font, every page shows all of its controls.
        for (int page = 0; page < pages(form)->count(); ++page) {
            QWidget* shown = pages(form)->widget(page);
            // Each page is brought to the front before it is measured, because Qt may put off
            // laying out a page that is hidden.
            pages(form)->setCurrentIndex(page);
            // Direct children alone have coordinates that can be compared with the page's own
            // rectangle; deeper ones count from another parent.
            for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(shown->rect().contains(child->geometry()),
                         qPrintable(child->objectName()));
        }
    }

    // Labels and check boxes take the width their text needs; they must not run into their
    // neighbours when they do.
    void nothingOverlaps()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        for (int page = 0; page < pages(form)->count(); ++page) {
            // Widgets inside a panel are left out, since they lie within it on purpose and use its
            // coordinates.
            const auto children =
                pages(form)->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* a : children) {
                for (QWidget* b : children) {
                    // A widget intersects itself, hence the first condition. Touching is allowed:
                    // a button at x 4 with width 163 covers 4 to 166, so a neighbour may start at
                    // 167.
                    if (a != b && a->geometry().intersects(b->geometry()))
                        QFAIL(qPrintable(a->objectName() + " overlaps " + b->objectName()));
                }
            }
        }
    }

    // Tooltips show the part of a hint before its "|".
    void tooltips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        // The match is exact, down to the full stop that this tip lacks and the other field tips
        // have.
        QTest::newRow("Heading") << "Heading"
                                 << "Enter the title of your item here";
        QTest::newRow("Picture") << "Picture"
                                 << "Enter the location of the item's picture here.";
        QTest::newRow("Picture2") << "Picture2"
                                  << "Enter the location of the item's picture here.";
        QTest::newRow("Description") << "Description"
                                     << "Enter a full description of the item here.";
        QTest::newRow("Shipping") << "Shipping"
                                  << "Enter the shipping and payment information here.";
        QTest::newRow("SpeedButton1") << "SpeedButton1"
                                      << "Heading Color";
        QTest::newRow("SpeedButton2") << "SpeedButton2"
                                      << "Description Color";
        QTest::newRow("SpeedButton3") << "SpeedButton3"
                                      << "Shipping Color";
    }

    void tooltips()
    {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        TMainForm form;
        // Tooltips are set while the form is built, so it need not be shown.
        QCOMPARE(form.findChild<QWidget*>(name)->toolTip(), tip);
    }

    // What the user sees right after start: empty entries, both boxes unticked, black swatches.
    void startingState()
    {
        TMainForm form;
        for (const char* name : {"Heading", "Picture", "Picture2"})
            QCOMPARE(control<QLineEdit>(form, name)->text(), QString());
        for (const char* name : {"Description", "Shipping"}) {
            auto* memo = control<QPlainTextEdit>(form, name);
            QCOMPARE(memo->toPlainText(), QString());
            // Without wrapping, a line break on screen is one that is really in the text.
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
            // Tab has to leave the memo, or keyboard users would type tabs into the ad instead of
            // reaching the next control.
            QVERIFY(memo->tabChangesFocus());
            QVERIFY(!memo->isReadOnly());
        }
        QVERIFY(!control<QCheckBox>(form, "CenterDescription")->isChecked());
        QVERIFY(!control<QCheckBox>(form, "DoRubyLane")->isChecked());
        for (const char* name : {"HeadColorBox", "DescColorBox", "ShipColorBox"}) {
            auto* swatch = control<QWidget>(form, name);
            // A plain widget paints its palette's background only with this flag on. Without it
            // the colour checked next could be right and still not be seen.
            QVERIFY(swatch->autoFillBackground());
            QCOMPARE(swatch->palette().color(swatch->backgroundRole()), QColor(Qt::black));
        }
        // Colour value 0 is black, in agreement with the swatches above.
        QCOMPARE(form.HeadColor(), 0);
        QCOMPARE(form.DescColor(), 0);
        QCOMPARE(form.ShipColor(), 0);
    }

    // Screen readers find every control by a name, and every field by its label.
    void accessibleNames()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            // Swatches have no widget class of their own to test for, so they are recognised by
            // the end of their name. Inside this loop the variable hides the helper function
            // control().
            const bool control =
                qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QPlainTextEdit*>(widget) || widget->objectName().endsWith("ColorBox");
            if (!control)
                continue;
            // The name is asked for the way a screen reader gets it. Qt falls back on a button's
            // caption when no accessible name was set, so accessibleName() alone could be empty
            // for a control that is announced properly.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
        // The pairs do not follow the numbers: Label8 belongs to Picture2, between Label2 and
        // Label3.
        const QList<std::pair<const char*, const char*>> labelled{
            {"Label1", "Heading"},      {"Label2", "Picture"},     {"Label8", "Picture2"},
            {"Label3", "Description"},  {"Label4", "Shipping"},    {"Label5", "HeadColorBox"},
            {"Label6", "DescColorBox"}, {"Label7", "ShipColorBox"}};
        for (const auto& [label, field] : labelled) {
            QCOMPARE(control<QLabel>(form, label)->buddy(), control<QWidget>(form, field));
            // Swatches are left out because their name also has to tell the current colour, which
            // the label's text does not.
            if (!QByteArray(field).endsWith("ColorBox"))
                QCOMPARE(control<QWidget>(form, field)->accessibleName(),
                         control<QLabel>(form, label)->text());
        }
    }

    // A colour swatch says which colour it shows, from the start and after every change.
    void swatchesSayTheirColour_data()
    {
        QTest::addColumn<QString>("swatch");
        // This word goes into the spoken sentence, as in "Current heading colour: black".
        QTest::addColumn<QString>("what");
        QTest::newRow("heading") << "HeadColorBox"
                                 << "heading";
        QTest::newRow("description") << "DescColorBox"
                                     << "description";
        QTest::newRow("shipping") << "ShipColorBox"
                                  << "shipping";
    }

    void swatchesSayTheirColour()
    {
        QFETCH(QString, swatch);
        QFETCH(QString, what);
        TMainForm form;
        auto* box = control<QWidget>(form, qPrintable(swatch));
        const QString prefix = QStringLiteral("Current %1 colour: ").arg(what);
        QCOMPARE(box->accessibleName(), prefix + "black");
        // Each swatch is changed through the command of its own button, so a command that updated
        // the wrong swatch would fail its row.
        const auto command = swatch == "HeadColorBox"   ? &TMainForm::SpeedButton1Click
                             : swatch == "DescColorBox" ? &TMainForm::SpeedButton2Click
                                                        : &TMainForm::SpeedButton3Click;
        // Red is in the lowest byte and blue in the highest, so 0x0000FF is red and 0x800000 is
        // dark blue. In 0x563412 the bytes are 0x12 = 18 for red, 0x34 = 52 for green and 0x56 =
        // 86 for blue. That colour has no name here and is spoken as its three parts.
        const std::pair<ColorValue, QString> choices[]{
            {0x0000FF, "red"}, {0x800000, "dark blue"}, {0x563412, "red 18, green 52, blue 86"}};
        for (const auto& [value, spoken] : choices) {
            // The handler ignores the current colour it is given and answers with the row's value.
            // It lasts for one turn of the loop, so it has to be set before the command runs and
            // is gone before the next value's handler is set.
            const ColorChoice::ScopedHandler choose([value](ColorValue) { return value; });
            (form.*command)(nullptr);
            QCOMPARE(box->accessibleName(), prefix + spoken);
            // The property and the accessibility interface are both checked after each change, as
            // the new name has to reach screen readers too.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(accessible->text(QAccessible::Name), prefix + spoken);
        }
    }
};

// Creates the application object the widgets need, then runs the slots above.
QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
