#include "tests/ui/MainFormTesting.h"
#include "ui/services/MessageBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The controls Tab visits on the page shown, starting from the tab strip, until it comes back.
QStringList tabCycle(const QWidget& window)
{
    tabStrip(window)->setFocus();
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == tabStrip(window))
            return visited;
        visited << focusName();
    }
    return visited << "(no way back to the tab strip)";
}

} // namespace

class TestWindowKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheTabStrip()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        QCOMPARE(QApplication::focusWidget(), tabStrip(form));
        QCOMPARE(form.activePage(), int(StartPage));
    }

    // Enter at start is Next on the Start page: a new ad on the Heading page. The focus was on
    // the tab strip, so it stays there.
    void enterAtStartStartsANewAd()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        control<QLineEdit>(form, "Heading")->setText("old heading");
        control<QPlainTextEdit>(form, "Description")->setPlainText("old text");
        pressEnter();
        QCOMPARE(form.activePage(), int(HeadingPage));
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QString());
        QCOMPARE(control<QPlainTextEdit>(form, "Description")->toPlainText(), QString());
        QVERIFY(control<QCheckBox>(form, "DoRubyLane")->isChecked());
        QCOMPARE(QApplication::focusWidget(), tabStrip(form));
        // On the Heading page Enter on the tab strip is Next again.
        pressEnter();
        QCOMPARE(form.activePage(), int(ImagePage));
    }

    // Enter in the heading runs Next; the focus moves to the first field of the Image page.
    void enterInHeadingRunsNext()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(HeadingPage);
        control<QLineEdit>(form, "Heading")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "Vase");
        pressEnter();
        QCOMPARE(form.activePage(), int(ImagePage));
        QCOMPARE(focusName(), QStringLiteral("Picture"));
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("Vase"));
    }

    // Where the page has no default button, Enter in a field or on a check box does nothing.
    void enterWithoutDefaultButtonDoesNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::newRow("picture") << int(ImagePage) << "Picture";
        QTest::newRow("second picture") << int(ImagePage) << "Picture2";
        QTest::newRow("centre box") << int(DescriptionPage) << "CenterDescription";
        QTest::newRow("counter box") << int(ShippingPage) << "DoRubyLane";
        QTest::newRow("tab strip on Done") << int(DonePage) << "";
    }

    void enterWithoutDefaultButtonDoesNothing()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        MessageBox::ScopedHandler noBox(
            [](const MessageBox::Request& r) -> QMessageBox::StandardButton {
                qFatal("unexpected box: %s", qPrintable(r.text));
            });
        form.setActivePage(page);
        if (!field.isEmpty())
            form.findChild<QWidget*>(field)->setFocus();
        const bool ticked = control<QCheckBox>(form, "DoRubyLane")->isChecked();
        pressEnter();
        QCOMPARE(form.activePage(), page);
        QCOMPARE(control<QCheckBox>(form, "DoRubyLane")->isChecked(), ticked);
    }

    // Enter presses the focused button, whether or not it is the default one.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("Back on Heading") << 1 << "BitBtn5" << 0;
        QTest::newRow("Cancel on Heading") << 1 << "BitBtn7" << 0;
        QTest::newRow("Next on Image") << 2 << "BitBtn10" << 3;
        QTest::newRow("Back on Done") << 6 << "BitBtn25" << 5;
        QTest::newRow("New on Done") << 6 << "BitBtn27" << 0;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, target);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        form.findChild<QPushButton*>(button)->setFocus();
        pressEnter();
        QCOMPARE(form.activePage(), target);
    }

    // The memos take Enter: a line break in the two editable ones, nothing in the help texts.
    void enterInAMemo_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Description") << 3 << "Description" << true;
        QTest::newRow("Shipping") << 4 << "Shipping" << true;
        QTest::newRow("help on Start") << 0 << "Memo1" << false;
        QTest::newRow("help on Heading") << 1 << "Memo4" << false;
        QTest::newRow("help on Spelling") << 5 << "Memo2" << false;
    }

    void enterInAMemo()
    {
        QFETCH(int, page);
        QFETCH(QString, memo);
        QFETCH(bool, editable);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        auto* edit = form.findChild<QPlainTextEdit*>(memo);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        const QString before = edit->toPlainText();
        QTest::keyClicks(edit, "ab");
        pressEnter();
        QTest::keyClicks(edit, "c");
        QCOMPARE(form.activePage(), page);
        QCOMPARE(edit->toPlainText(), editable ? before + "ab\nc" : before);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // Escape is no cancel key here: nothing happens wherever the focus is.
    void escapeDoesNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("tab strip") << 1 << "";
        QTest::newRow("heading") << 1 << "Heading";
        QTest::newRow("Cancel button") << 2 << "BitBtn11";
        QTest::newRow("description") << 3 << "Description";
        QTest::newRow("help text") << 6 << "Memo3";
    }

    void escapeDoesNothing()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        control<QLineEdit>(form, "Heading")->setText("kept");
        control<QPlainTextEdit>(form, "Description")->setPlainText("kept");
        QWidget* focused = focus.isEmpty() ? tabStrip(form) : form.findChild<QWidget*>(focus);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QCOMPARE(form.activePage(), page);
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("kept"));
        QCOMPARE(control<QPlainTextEdit>(form, "Description")->toPlainText(),
                 QStringLiteral("kept"));
    }

    // Tab walks each page in its own order and leaves the memos without typing a tab.
    void tabOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        const auto buttons = [](int first, bool lastEnabled) {
            QStringList names;
            for (int i = first; i < first + 4; ++i)
                names << QStringLiteral("BitBtn%1").arg(i);
            if (!lastEnabled)
                names.removeLast();
            return names;
        };
        // Recent Ads, an addition, comes after the page's own controls.
        QTest::newRow("Start") << 0 << QStringList{"BitBtn2", "Memo1", "RecentAdsButton"};
        QTest::newRow("Heading") << 1 << (QStringList{"Heading"} << buttons(5, false) << "Memo4");
        QTest::newRow("Image") << 2
                               << (QStringList{"Picture"} << buttons(9, false) << "Memo5"
                                                          << "Picture2");
        QTest::newRow("Description") << 3
                                     << (QStringList{"Description"} << buttons(13, false) << "Memo6"
                                                                    << "CenterDescription");
        QTest::newRow("Shipping") << 4
                                  << (QStringList{"Shipping"} << buttons(17, true) << "Memo7"
                                                              << "DoRubyLane"
                                                              << "Memo8");
        QTest::newRow("Spelling") << 5 << (buttons(21, true) << "Memo2");
        QTest::newRow("Done") << 6 << QStringList{"BitBtn25", "BitBtn27", "BitBtn28", "Memo3"};
    }

    void tabOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        QCOMPARE(tabCycle(form), order);
        QCOMPARE(control<QPlainTextEdit>(form, "Description")->toPlainText(), QString());
        QCOMPARE(control<QPlainTextEdit>(form, "Shipping")->toPlainText(), QString());
    }

    // On a page change the focus goes to the first control of the new page when it was on the
    // old one, not back to the control that had it on the last visit.
    void focusMovesToTheFirstControl_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Start") << 1 << "Heading" << 0 << "BitBtn2";
        QTest::newRow("Heading") << 0 << "BitBtn2" << 1 << "Heading";
        QTest::newRow("Image") << 1 << "Heading" << 2 << "Picture";
        QTest::newRow("Description") << 2 << "Picture2" << 3 << "Description";
        QTest::newRow("Shipping") << 3 << "CenterDescription" << 4 << "Shipping";
        QTest::newRow("Spelling") << 4 << "Memo8" << 5 << "BitBtn21";
        QTest::newRow("Done") << 5 << "Memo2" << 6 << "BitBtn25";
    }

    void focusMovesToTheFirstControl()
    {
        QFETCH(int, from);
        QFETCH(QString, focus);
        QFETCH(int, to);
        QFETCH(QString, expected);
        TMainForm form;
        QVERIFY(showAndActivate(form));
        // Leave a control other than the first focused on the target page first.
        form.setActivePage(to);
        QWidget* last = nullptr;
        for (QWidget* w : pages(form)->widget(to)->findChildren<QWidget*>()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                w->objectName() != expected)
                last = w;
        }
        QVERIFY(last);
        last->setFocus();
        form.setActivePage(from);
        form.findChild<QWidget*>(focus)->setFocus();
        form.setActivePage(to);
        QCOMPARE(focusName(), expected);
    }

    // From the tab strip, page changes by key leave the focus on the strip, and Ctrl+Tab in a
    // memo changes the page without typing a tab.
    void pageKeysKeepTheFocusWhereItBelongs()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        QTest::keyClick(tabStrip(form), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form.activePage(), 1);
        QCOMPARE(QApplication::focusWidget(), tabStrip(form));

        form.setActivePage(DescriptionPage);
        auto* description = control<QPlainTextEdit>(form, "Description");
        description->setFocus();
        QTest::keyClick(description, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form.activePage(), int(ShippingPage));
        QCOMPARE(focusName(), QStringLiteral("Shipping"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form.activePage(), int(DescriptionPage));
        QCOMPARE(description->toPlainText(), QString());
        QCOMPARE(control<QPlainTextEdit>(form, "Shipping")->toPlainText(), QString());
    }

    // The help texts take the focus but cannot be changed.
    void helpTextsCannotBeEdited()
    {
        TMainForm form;
        QVERIFY(showAndActivate(form));
        auto* memo = control<QPlainTextEdit>(form, "Memo1");
        memo->setFocus();
        QCOMPARE(QApplication::focusWidget(), memo);
        const QString before = memo->toPlainText();
        QTest::keyClicks(memo, "xyz");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), before);
    }
};

QTEST_MAIN(TestWindowKeyboard)
#include "test_window_keyboard.moc"
