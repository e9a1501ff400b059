#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/ColorDialog.h"
#include "ui/mainwindow/PreviewOpener.h"
#include "ui/services/MessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Whether the preview's module is mapped into this process.
bool previewModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/preview.so");
}

// Where every control of the window is and what it says, page by page.
QStringList windowLayout(TMainForm& form)
{
    QStringList lines;
    const int shownPage = form.activePage();
    for (int page = 0; page < pages(form)->count(); ++page) {
        form.setActivePage(page);
        QCoreApplication::processEvents();
        lines << QStringLiteral("page %1: %2").arg(page).arg(pages(form)->tabText(page));
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            if (widget->objectName() == QLatin1String("PreviewButton"))
                continue;
            const QRect place(widget->mapTo(&form, QPoint(0, 0)), widget->size());
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                caption = label->text();
            lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                         .arg(QString::fromLatin1(widget->metaObject()->className()),
                              widget->objectName())
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(widget->isVisible() ? "shown" : "hidden", caption);
        }
    }
    form.setActivePage(shownPage);
    return lines;
}

// The controls Tab can reach, in the order of the window's focus chain.
QStringList tabOrder(const QWidget& form)
{
    QStringList names;
    const QWidget* start = &form;
    for (QWidget* next = start->nextInFocusChain(); next != start;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            names << next->objectName();
    }
    return names;
}

QToolButton* previewButton(const QWidget& form)
{
    return control<QToolButton>(form, "PreviewButton");
}

void pressShortcut()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P,
                    Qt::ControlModifier | Qt::ShiftModifier);
}

bool previewShown(const PreviewOpener& opener)
{
    return opener.preview() && opener.preview()->widget()->isVisible();
}

} // namespace

class TestPreviewOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LocalNetworkOnly::install(); }

    // Nothing of the preview exists until it is opened: no module, no window, no network
    // access. First of the tests, because a module once loaded stays for the rest of the run.
    void nothingMadeBeforeOpening()
    {
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        opener.entriesChanged();
        QCoreApplication::processEvents();
        QCOMPARE(opener.preview(), nullptr);
        QVERIFY(!previewModuleLoaded());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window->objectName() != QLatin1String("PreviewWindow"));

        QTest::mouseClick(previewButton(form), Qt::LeftButton);
        QTRY_VERIFY(previewShown(opener));
        QVERIFY(previewModuleLoaded());
        QCOMPARE(opener.preview()->widget()->objectName(), QStringLiteral("PreviewWindow"));
        QVERIFY(opener.preview()->widget()->findChild<QNetworkAccessManager*>());
    }

    // The opener takes no room from the window: every control keeps its caption, place, size
    // and visibility on every page, and Tab visits the same controls in the same order.
    void windowStaysAsItWas()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        // A page is laid out the first time it is shown; show each once before comparing.
        windowLayout(form);
        const QStringList layoutWithEye = windowLayout(form);
        const QStringList tabsWithEye = tabOrder(form);
        QVERIFY(layoutWithEye.size() > 60);
        QVERIFY(tabsWithEye.contains("Heading"));

        // The same window without the eye.
        QToolButton* eye = form.previewOpener()->button();
        pages(form)->setCornerWidget(nullptr, Qt::BottomRightCorner);
        delete eye;
        QCoreApplication::processEvents();
        QCOMPARE(windowLayout(form), layoutWithEye);
        QCOMPARE(tabOrder(form), tabsWithEye);
        QCOMPARE(form.size(), QSize(542, 346));
    }

    // A small eye in the free corner of the tab strip: no tab stop, its shortcut in its tip.
    void eyeInTheCornerOfTheTabStrip()
    {
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        QToolButton* button = previewButton(form);
        QCOMPARE(opener.button(), button);
        QCOMPARE(pages(form)->cornerWidget(Qt::BottomRightCorner), button);
        QVERIFY(button->isVisible());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->toolTip(), QStringLiteral("Preview (Ctrl+Shift+P)"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Preview"));
        QVERIFY(button->icon().availableSizes().contains(QSize(16, 16)));
        const QRect place(button->mapTo(&form, QPoint(0, 0)), button->size());
        const QRect strip(tabStrip(form)->mapTo(&form, QPoint(0, 0)), tabStrip(form)->size());
        QVERIFY(!place.intersects(strip));
        QVERIFY(form.rect().contains(place));
        QVERIFY2(place.top() >= strip.top() && place.bottom() <= strip.bottom(),
                 qPrintable(QStringLiteral("button %1,%2 %3x%4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    }

    // No control of the window, no standard editing key and no other shortcut uses the key.
    void shortcutIsFree()
    {
        TMainForm form(withModules());
        const QKeySequence key = PreviewOpener::shortcutKey();
        QCOMPARE(key, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            QVERIFY2(button->shortcut() != key, qPrintable(button->objectName()));
        for (QAction* action : form.findChildren<QAction*>())
            QVERIFY2(!action->shortcuts().contains(key), qPrintable(action->objectName()));
        // One shortcut of the window has the key: the opener's own.
        int withTheKey = 0;
        for (QShortcut* shortcut : form.findChildren<QShortcut*>())
            withTheKey += shortcut->key() == key ? 1 : 0;
        QCOMPARE(withTheKey, 1);
        for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel;
             ++standard)
            QVERIFY2(!QKeySequence::keyBindings(QKeySequence::StandardKey(standard)).contains(key),
                     qPrintable(QString::number(standard)));
    }

    // From every page, wherever the focus is, the shortcut opens the preview and types nothing.
    void shortcutOpensFromEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Start") << int(StartPage) << "PageCtrl";
        QTest::newRow("Heading") << int(HeadingPage) << "Heading";
        QTest::newRow("Image") << int(ImagePage) << "Picture2";
        QTest::newRow("Description") << int(DescriptionPage) << "Description";
        QTest::newRow("Shipping") << int(ShippingPage) << "Shipping";
        QTest::newRow("Spelling") << int(SpellingPage) << "BitBtn22";
        QTest::newRow("Done") << int(DonePage) << "BitBtn26";
    }

    void shortcutOpensFromEveryPage()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        form.setActivePage(page);
        QWidget* focused = control<QWidget>(form, qPrintable(focus));
        if (focus == QLatin1String("PageCtrl"))
            focused = tabStrip(form);
        focused->setFocus();
        const AdContent before = form.adContent();
        pressShortcut();
        QTRY_VERIFY(previewShown(opener));
        QCOMPARE(form.activePage(), page);
        QCOMPARE(ComposeAd(form.adContent()), ComposeAd(before));
        QTRY_VERIFY(!opener.preview()->isBehind());
        QCOMPARE(opener.preview()->shownAd(), ComposeAd(form.adContent()));
    }

    // The preview follows every change the window makes to the ad, with no help from the test:
    // typing into each entry, a colour, the centring and the counter.
    void followsTheWizard_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"Heading", "Picture", "Picture2", "Description", "Shipping",
                                   "colour", "CenterDescription", "DoRubyLane"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void followsTheWizard()
    {
        QFETCH(QString, change);
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        // Texts for the colour and the centring to show on.
        control<QLineEdit>(form, "Heading")->setText(QStringLiteral("Vase"));
        control<QPlainTextEdit>(form, "Description")->setPlainText(QStringLiteral("Tall"));
        QVERIFY(showAndActivate(form));
        opener.openPreview();
        QTRY_VERIFY(previewShown(opener));
        QTRY_VERIFY(!opener.preview()->isBehind());
        const std::string before = opener.preview()->shownAd();

        if (change == u"colour") {
            const ColorChoice::ScopedHandler red([](ColorValue) { return ColorValue(0x0000FF); });
            form.setActivePage(HeadingPage);
            QTest::mouseClick(control<QToolButton>(form, "SpeedButton1"), Qt::LeftButton);
        } else if (auto* box = form.findChild<QCheckBox*>(change)) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            QWidget* entry = control<QWidget>(form, change.toLatin1().constData());
            entry->setFocus();
            QTest::keyClicks(entry, "Blue vase");
        }
        const std::string expected = ComposeAd(form.adContent());
        QVERIFY(expected != before);
        QTRY_COMPARE(opener.preview()->shownAd(), expected);
    }

    void closeAndOpenAgain()
    {
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        opener.openPreview();
        QTRY_VERIFY(previewShown(opener));
        PreviewSurface* first = opener.preview();
        first->widget()->close();
        QVERIFY(!previewShown(opener));
        control<QLineEdit>(form, "Heading")->setText("Green bowl");
        opener.entriesChanged();
        pressShortcut();
        QTRY_VERIFY(previewShown(opener));
        QCOMPARE(opener.preview(), first);
        QTRY_VERIFY(!first->isBehind());
        QCOMPARE(first->shownAd(), ComposeAd(form.adContent()));
    }

    // Closing the wizard's window closes the preview; a close the wizard refuses does not.
    void closesWithTheWizard()
    {
        TMainForm form(withModules());
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        opener.openPreview();
        QTRY_VERIFY(previewShown(opener));

        control<QPlainTextEdit>(form, "Shipping")->setPlainText(QStringLiteral("changed"));
        QVERIFY(form.DefaultsChanged());
        {
            AnsweredBoxes cancel(QMessageBox::Cancel);
            form.close();
        }
        QVERIFY(form.isVisible());
        QVERIFY(previewShown(opener));

        form.LoadDefaults(); // clean again, as just loaded
        form.close();
        QVERIFY(!form.isVisible());
        QVERIFY(!previewShown(opener));
    }

    // Without its module the preview says why it cannot open, and the wizard goes on.
    void moduleMissing()
    {
        QTemporaryDir empty;
        MainFormContext context;
        context.moduleFolder = empty.path();
        TMainForm form(context);
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        AnsweredBoxes boxes;
        pressShortcut();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QVERIFY2(
            boxes.shown[0].text.startsWith(QStringLiteral("The preview could not be opened from ") +
                                           empty.path() + QStringLiteral("/preview.so: ")),
            qPrintable(boxes.shown[0].text));
        QCOMPARE(opener.preview(), nullptr);
        QVERIFY(form.isVisible());
    }

    // An error in the module's window reaches the program's own error box, which tests answer:
    // here "View in Browser" with a folder that cannot take the file.
    void errorInThePreviewShownByTheProgram()
    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MainFormContext context = withModules();
        context.previewOptions.browserFolder = blocker.fileName() + QStringLiteral("/below");
        TMainForm form(context);
        PreviewOpener& opener = *form.previewOpener();
        QVERIFY(showAndActivate(form));
        opener.openPreview();
        QTRY_VERIFY(previewShown(opener));
        AnsweredBoxes boxes;
        auto* viewInBrowser =
            opener.preview()->widget()->findChild<QPushButton*>(QStringLiteral("ViewInBrowser"));
        QVERIFY(viewInBrowser);
        QTest::mouseClick(viewInBrowser, Qt::LeftButton);
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY2(
            boxes.shown[0].text.startsWith(QStringLiteral("The preview could not be written to ")),
            qPrintable(boxes.shown[0].text));
    }
};

QTEST_MAIN(TestPreviewOpener)
#include "test_preview_opener.moc"
