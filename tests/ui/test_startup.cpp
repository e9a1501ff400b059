/*
 * Runs the program from the making of its main window to its exit status, once with a window and
 * once with a factory that throws. runPlakaro returns after its event loop has ended, so callbacks
 * record the running state in local variables and the comparisons follow the return. In the first
 * test the callback also closes the window, which ends the run.
 */
#include "tests/AnsweredBoxes.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/Startup.h"
#include "ui/dialogs/About.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QLineEdit>
#include <QTimer>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // The program starts into the Start page of a visible main window and ends with status 0
    // once that window is closed.
    void runsUntilTheWindowCloses()
    {
        // Borrowed pointer: the factory gives the form away to runPlakaro, so it is used in the
        // timer and not after the return.
        TMainForm* window = nullptr;
        bool visible = false;
        bool aboutBoxHidden = false;
        int page = -1;
        // The expected heading is empty, so this start value makes a heading that was never read
        // fail.
        QString heading = "not read";
        // Queued before the loop starts, this runs once the loop does, when the factory has
        // already set the pointer.
        QTimer::singleShot(0, [&] {
            visible = window && window->isVisible();
            if (window) {
                page = window->activePage();
                aboutBoxHidden = window->aboutBox() && !window->aboutBox()->isVisible();
                heading = control<QLineEdit>(*window, "Heading")->text();
                window->close();
            }
        });
        const int status = runPlakaro([&] {
            auto form = std::make_unique<TMainForm>();
            window = form.get();
            return form;
        });
        QCOMPARE(status, 0);
        QVERIFY(visible);
        QVERIFY(aboutBoxHidden);
        QCOMPARE(page, int(StartPage));
        QCOMPARE(heading, QString());
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Plakaro"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("plakaro"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // Without its main window (no spelling dictionary, say) the program tells why in the
    // standard error box and ends with status 1, showing no window.
    void failingMainWindowEndsWithStatusOne()
    {
        AnsweredBoxes boxes;
        bool windowShownMeanwhile = false;
        // Looks at the moment of the box, as a window shown briefly would be gone later.
        boxes.onShown = [&](const MessageBox::Request&) {
            for (QWidget* w : QApplication::topLevelWidgets())
                windowShownMeanwhile = windowShownMeanwhile || w->isVisible();
        };
        const int status = runPlakaro([]() -> std::unique_ptr<TMainForm> {
            throw AppError("No spelling dictionary was found");
        });
        QCOMPARE(status, 1);
        QCOMPARE(boxes.shown.size(), 1);
        // The thrown text has no full stop; the box adds it.
        QCOMPARE(boxes.shown[0].text, QStringLiteral("No spelling dictionary was found."));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Plakaro"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QVERIFY(!windowShownMeanwhile);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
