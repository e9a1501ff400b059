// Without a spelling component the program cannot run: start-up shows why in the standard
// error box and ends with exit status 1, before any wizard window appears.
#include "tests/AnsweredBoxes.h"
#include "ui/Startup.h"
#include "ui/mainwindow/sdimain.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool anyMainFormLeft()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TMainForm*>(widget))
            return true;
    }
    return false;
}

} // namespace

class TestSpellStartup : public QObject
{
    Q_OBJECT

private slots:
    void componentThatCannotBeMadeEndsTheProgram()
    {
        QTemporaryDir folder;
        AnsweredBoxes boxes;
        const int status = runPlakaro([&] {
            MainFormContext context;
            context.shippingDirectory = folder.path();
            context.createSpellComponent = [](QWidget*) -> std::unique_ptr<SpellComponent> {
                throw AppError("No dictionary for en_US in /nowhere");
            };
            return std::make_unique<TMainForm>(context);
        });

        QCOMPARE(status, 1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown[0].title, "Plakaro");
        QCOMPARE(boxes.shown[0].text, "No dictionary for en_US in /nowhere.");
        QVERIFY(!anyMainFormLeft());
    }

    // The program as it starts for the user, where no dictionary exists: the message says
    // what was looked for and where.
    void noDictionaryEndsTheProgram()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        qputenv("DICPATH", emptyFolder.path().toLocal8Bit());
        AnsweredBoxes boxes;
        const int status = runPlakaro({});
        qunsetenv("DICPATH");

        QCOMPARE(status, 1);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown[0].title, "Plakaro");
        QVERIFY2(boxes.shown[0].text.contains("en_US") &&
                     boxes.shown[0].text.contains(emptyFolder.path()),
                 qPrintable(boxes.shown[0].text));
        QVERIFY(!anyMainFormLeft());
    }
};

QTEST_MAIN(TestSpellStartup)
#include "test_spell_startup.moc"
