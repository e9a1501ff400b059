/*
 * Checks the About box from the outside: its fixed layout and texts, its icon, the keys and clicks
 * that close it, and where it opens. Each test makes its own TAboutBox and looks up the parts by
 * object name, so renaming a widget breaks the tests. Tests that send input first open the box and
 * wait until it is active, then act on the focused widget and read the dialog's result. The
 * placement tests compare the centre of the box with that of the screen's available area.
 */
#include "ui/dialogs/About.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// The About box as the user meets it: opened for real on the offscreen platform, driven with keys.
class TestAboutBox : public QObject
{
    Q_OBJECT

private:
    // Looks a part up by both type and object name. A miss ends the whole test program through
    // qFatal(), so callers can use the returned pointer without checking it for null.
    template <typename T> static T* child(const QWidget& box, const char* name)
    {
        T* widget = box.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Opens the box the way a user meets it: shown, active, keyboard focus inside.
    static void openAndActivate(TAboutBox& box)
    {
        // open() returns at once, where exec() would hold the test in its own event loop until the
        // box closed.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // tests send their keys to that widget.
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }

    // QRect::center() works in whole pixels: a box 298 wide at x 0 has its centre at 148, not
    // 148.5. One pixel of difference in each direction is therefore allowed.
    static void compareCentres(const QRect& inner, const QRect& outer)
    {
        const QPoint offset = inner.center() - outer.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    }

private slots:
    void captionSizeAndTexts()
    {
        TAboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.size(), QSize(298, 218));
        // Equal minimum and maximum sizes are what keep the user from resizing the box.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        // pixelSize() gives -1 for a font set in points, so this also demands a size in pixels,
        // which the fixed layout relies on.
        QCOMPARE(box.font().pixelSize(), 11);
        QCOMPARE(child<QFrame>(box, "Panel1")->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(child<QFrame>(box, "Panel1")->frameShadow(), QFrame::Sunken);
        QCOMPARE(child<QLabel>(box, "ProductName")->text(), QStringLiteral("Plakaro"));
        QVERIFY(child<QLabel>(box, "ProductName")->font().bold());
        QCOMPARE(child<QLabel>(box, "Version")->text(), QStringLiteral("Version 3.2"));
        QVERIFY(child<QLabel>(box, "Copyright")->text().startsWith(QStringLiteral("Copyright ©")));

        const auto* ok = child<QPushButton>(box, "OKButton");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(120, 178, 65, 33));
        QVERIFY(ok->isDefault());
    }

    void windowHasCloseButtonButCannotBeResized()
    {
        TAboutBox box;
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void labelsPlacedAsDesignedAndNothingClipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("ProductName") << "ProductName" << QPoint(88, 18);
        QTest::newRow("Version") << "Version" << QPoint(88, 40);
        QTest::newRow("Copyright") << "Copyright" << QPoint(8, 80);
    }

    void labelsPlacedAsDesignedAndNothingClipped()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        TAboutBox box;
        const auto* label = child<QLabel>(box, qPrintable(name));
        const auto* panel = child<QFrame>(box, "Panel1");
        QCOMPARE(label->parentWidget(), panel);
        // Places are relative to the panel, the label's parent, and not to the box.
        QCOMPARE(label->pos(), place);
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
        QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(name));
        // The label's geometry and the panel's contentsRect() share the panel's coordinates, so
        // they compare without mapping; the contents leave out the sunken frame.
        QVERIFY2(panel->contentsRect().contains(label->geometry()), qPrintable(name));
    }

    void programIconDrawnCentred()
    {
        TAboutBox box;
        auto* icon = child<QLabel>(box, "ProgramIcon");
        QCOMPARE(icon->geometry(), QRect(8, 8, 65, 57));
        QCOMPARE(icon->alignment(), Qt::AlignCenter);
        const QPixmap picture = icon->pixmap();
        QVERIFY(!picture.isNull());
        // The size is taken without the pixel ratio, so a denser picture for a high-resolution
        // screen still counts as 32 by 32.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(32, 32));

        // Something is painted in the middle of the label and nothing at its edges.
        const QImage shot = icon->grab().toImage();
        // A 32 by 32 picture centred in 65 by 57 leaves at least 12 pixels free on each side, so a
        // corner pixel shows the bare background.
        const QRgb background = shot.pixel(0, 0);
        QCOMPARE(shot.pixel(shot.width() - 1, shot.height() - 1), background);
        int painted = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                painted += shot.pixel(x, y) != background ? 1 : 0;
        // More than 341 pixels, a third of the icon's area, must differ from the background; an
        // icon that is present but blank fails here.
        QVERIFY(painted > 32 * 32 / 3);
    }

    void okButtonHasTheFocusWhenItOpens()
    {
        TAboutBox box;
        openAndActivate(box);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(box, "OKButton"));
        box.close();
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // The columns are declared as int, and Qt Test insists on the declared type, hence the
        // casts from the enums.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Space on OK") << int(Qt::Key_Space) << int(QDialog::Accepted);
    }

    void keysClose()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        TAboutBox box;
        openAndActivate(box);
        // Keys go to the focused widget, as they do for a user; Space closes the box only because
        // OK holds the focus.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key));
        QTRY_VERIFY(!box.isVisible());
        // The box lives on the stack and outlasts its closing, so its result can still be read.
        QCOMPARE(box.result(), result);
    }

    // The box has no cancel button: Escape leaves it open, with OK still focused, and Enter then
    // closes it as OK.
    void escapeDoesNothing()
    {
        TAboutBox box;
        openAndActivate(box);
        // QDialog by itself rejects on Escape, so the box has to keep that from happening.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(box, "OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void okClickAndCloseButtonClose()
    {
        TAboutBox box;
        openAndActivate(box);
        QTest::mouseClick(child<QPushButton>(box, "OKButton"), Qt::LeftButton);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));

        // The same box is opened again after an accepted close, so the second result must replace
        // the first.
        openAndActivate(box);
        // QDialog sends both Escape and a close event through reject(); blocking reject()
        // altogether to ignore Escape would break this close.
        QVERIFY(box.close()); // what the title bar's close button does
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Rejected));
    }

    // Each opening centres it on the screen, wherever the main window stands.
    void opensCentredOnTheScreenWhereverItsParentIs()
    {
        QWidget parent;
        parent.setGeometry(40, 30, 542, 346);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        TAboutBox box(&parent);
        const QRect screen = parent.screen()->availableGeometry();
        // Were the two centres equal, a box centred on its parent would pass as well, and the test
        // would prove nothing.
        QVERIFY(parent.frameGeometry().center() != screen.center());

        openAndActivate(box);
        compareCentres(box.frameGeometry(), screen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());

        // Moving the parent between openings shows that the place is worked out anew and does not
        // follow the parent.
        parent.move(200, 150);
        openAndActivate(box);
        compareCentres(box.frameGeometry(), screen);
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(box, "OKButton"));
        box.close();
    }

    void opensCentredOnTheScreenWithoutParent()
    {
        TAboutBox box;
        openAndActivate(box);
        // With no parent to ask, the box's own screen gives the area to compare with.
        compareCentres(box.frameGeometry(), box.screen()->availableGeometry());
        box.close();
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
