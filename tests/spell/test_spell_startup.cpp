// Without a spelling component the program cannot run: start-up shows why in the standard
// error box and ends with exit status 1, before any wizard window appears.
#include "ui/Startup.h"
#include "ui/mainwindow/sdimain.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Box
{
    QMessageBox::Icon icon;
    QString title, text;
};

// Runs the start-up and returns its exit status, with every message box it showed.
int startUp(const MainFormFactory& factory, QList<Box>& boxes)
{
    MessageBox::ScopedHandler answer([&](const MessageBox::Request& r) {
        boxes << Box{r.icon, r.title, r.text};
        return QMessageBox::Ok;
    });
    return runPlakaro(factory);
}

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
        QList<Box> boxes;
        const int status = startUp(
            [&] {
                MainFormContext context;
                context.shippingDirectory = folder.path();
                context.createSpellComponent = [](QWidget*) -> std::unique_ptr<SpellComponent> {
                    throw AppError("No dictionary for en_US in /nowhere");
                };
                return std::make_unique<TMainForm>(context);
            },
            boxes);

        QCOMPARE(status, 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].title, "Plakaro");
        QCOMPARE(boxes[0].text, "No dictionary for en_US in /nowhere.");
        QVERIFY(!anyMainFormLeft());
    }

    // The program as it starts for the user, where no dictionary exists: the message says
    // what was looked for and where.
    void noDictionaryEndsTheProgram()
    {
        QTemporaryDir emptyFolder;
        QVERIFY(emptyFolder.isValid());
        qputenv("DICPATH", emptyFolder.path().toLocal8Bit());
        QList<Box> boxes;
        const int status = startUp({}, boxes);
        qunsetenv("DICPATH");

        QCOMPARE(status, 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].title, "Plakaro");
        QVERIFY2(boxes[0].text.contains("en_US") && boxes[0].text.contains(emptyFolder.path()),
                 qPrintable(boxes[0].text));
        QVERIFY(!anyMainFormLeft());
    }
};

QTEST_MAIN(TestSpellStartup)
#include "test_spell_startup.moc"
