// The main window's defaults: loading them at start, the colour commands, which changes count,
// and the question on closing with its answers. Settings live in this test's private config
// folder, "shipping.cfg" in a temporary folder of each test.
#include "tests/AnotherUser.h"
#include "tests/AnsweredBoxes.h"
#include "tests/TestFiles.h"
#include "tests/spell/ScriptedSpellComponent.h"
#include "tests/ui/MainFormTesting.h"
#include "tests/ui/WindowDefaultsTesting.h"
#include "ui/dialogs/ColorDialog.h"
#include "ui/services/MessageBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <optional>

#include <unistd.h>

// Lets Action, the list of user actions that perform() carries out, be a column of the test table.
Q_DECLARE_METATYPE(Action)

class TestWindowDefaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_app; // the program's folder, where "shipping.cfg" lives
    // Made afresh on each call but for the same folder, so a second window in a test finds what
    // the first one stored.
    MainFormContext context() const { return contextWithShippingIn(m_app.path()); }
    QString shippingPath() const { return m_app.filePath(QStringLiteral("shipping.cfg")); }

    // Removes whatever a test may have left in the config folder, so that the next window starts
    // from built-in values.
    static void removeStoredSettings()
    {
        QDir(configFolder() + QStringLiteral("/Kestrum")).removeRecursively();
        // The same name may also be a plain file, which failingSaveAsksAgain puts there; removing
        // a folder's contents does not remove that.
        QFile::remove(configFolder() + QStringLiteral("/Kestrum"));
        QFile::remove(configFolder() + QStringLiteral("/QtProject.conf"));
    }

private slots:
    // Settings go to Qt's test folders even when this runs outside CTest: the tests remove
    // stored settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test function and each data row, so no row sees the defaults saved by
    // another.
    void init()
    {
        removeStoredSettings();
        QFile::remove(shippingPath());
        // The context's data directory goes too, or a shipping text kept there could turn up in a
        // later test.
        QDir(context().dataDirectory).removeRecursively();
    }

    // Clearing afterwards as well leaves nothing behind from the last test, even when it failed.
    void cleanup() { init(); }

    // A window without stored defaults starts black, not centred and without shipping text, and
    // counts as unchanged.
    void startingAndClosingAsksNothingAndWritesNothing()
    {
        // Outlives the window, so a box raised while the window is destroyed would be counted too.
        Boxes boxes;
        {
            TMainForm form(context());
            QVERIFY(showAndActivate(form));
            QCOMPARE(form.HeadColor(), 0);
            QCOMPARE(swatchColor(form, "HeadColorBox"), QColor(Qt::black));
            QVERIFY(!centreBox(form)->isChecked());
            QCOMPARE(shippingMemo(form)->toPlainText(), QString());
            QVERIFY(!form.DefaultsChanged());
            QVERIFY(form.close());
        }
        QCOMPARE(boxes.shown.size(), 0);
        // Looked at after the window is destroyed, so a file written as late as that would be
        // found.
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(!QFile::exists(shippingPath()));
    }

    // What counts is that the user made a change, not whether the values differ in the end: a
    // colour changed and set back still asks. Setting a value to what it already is does not
    // count, nor do entries that are no defaults.
    void whichChangesAskOnClosing_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << Action::Nothing << false;
        QTest::newRow("same colour chosen") << Action::SameColorChosen << false;
        QTest::newRow("colour dialog cancelled") << Action::ColorCancelled << false;
        QTest::newRow("colour changed and back") << Action::ColorChangedAndBack << true;
        QTest::newRow("tick and untick") << Action::TickAndUntick << true;
        QTest::newRow("shipping typed and deleted") << Action::ShippingTypedAndDeleted << true;
        QTest::newRow("same shipping text written") << Action::SameShippingTextWritten << false;
        QTest::newRow("heading, pictures, description, counter")
            << Action::AdEntriesEdited << false;
        QTest::newRow("new ad") << Action::NewAd << false;
    }

    void whichChangesAskOnClosing()
    {
        QFETCH(Action, action);
        QFETCH(bool, asks);
        // Gives the shipping memo a text before the window loads, so that writing the same text
        // again is a case of its own and not just empty over empty.
        writeBytes(shippingPath(), "Buyer pays shipping.");
        Boxes boxes;
        // No is the answer if the question comes, so the window closes in each row and saves
        // nothing.
        boxes.answers = {QMessageBox::No};
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        perform(form, action);
        // Checked before closing, because answering the question may settle the changes.
        QCOMPARE(form.DefaultsChanged(), asks);
        QVERIFY(form.close());
        QCOMPARE(boxes.questions(), asks ? 1 : 0);
        // The boxes shown were all questions: no error box came along.
        QCOMPARE(boxes.shown.size(), boxes.questions());
    }

    void theQuestion()
    {
        Boxes boxes;
        boxes.answers = {QMessageBox::No};
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        perform(form, Action::TickAndUntick);
        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 1);
        // Refers to the record kept in boxes, which must stay alive and unchanged while it is
        // read.
        const MessageBox::Request& question = boxes.shown.first();
        QCOMPARE(question.title, QStringLiteral("Confirm"));
        QCOMPARE(question.text, QStringLiteral("Save changes to defaults?"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.placement, MessageBox::Placement::CentredOnScreen);
    }

    // The real box: Y, N, Escape and Enter (Yes is the default button).
    void keysInTheRealQuestion_data()
    {
        // Escape stands for Cancel: the window stays open and nothing is saved. N closes it too
        // without saving, so the two differ in the first flag.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Y") << int(Qt::Key_Y) << true << true;
        QTest::newRow("N") << int(Qt::Key_N) << true << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true << true;
    }

    // No Boxes object exists at first, so the real message box opens and gets the key.
    void keysInTheRealQuestion()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        perform(form, Action::TickAndUntick);
        QString title;
        // close() waits in the message box, so the key must come from a timer that runs inside the
        // box's loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no message box is up, the title stays empty and the comparison below fails.
            if (!box)
                return;
            // Read before the key is sent, since the key closes the box.
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(form.close(), closes);
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(QFile::exists(settingsPath()), saved);
        // After Escape the window is still open with its changes. A scripted No now closes it
        // without a second real box waiting for a key.
        if (!closes) {
            Boxes boxes;
            boxes.answers = {QMessageBox::No};
            QVERIFY(form.close());
        }
    }

    void cancelKeepsTheWindowAndAsksAgain()
    {
        Boxes boxes;
        // Answers are used in order: Cancel for the first close, No for the second.
        boxes.answers = {QMessageBox::Cancel, QMessageBox::No};
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        form.setActivePage(HeadingPage);
        // The heading is no default, but it must survive the cancelled close like the shipping
        // text.
        typeInto(control<QLineEdit>(form, "Heading"), QStringLiteral("Vase"));
        form.setActivePage(ShippingPage);
        typeInto(shippingMemo(form), QStringLiteral("Cash only"));

        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QVERIFY(form.DefaultsChanged());
        QCOMPARE(control<QLineEdit>(form, "Heading")->text(), QStringLiteral("Vase"));
        QCOMPARE(shippingMemo(form)->toPlainText(), QStringLiteral("Cash only"));
        QVERIFY(form.close());
        QCOMPARE(boxes.questions(), 2);
        // The second answer was No, so the typed shipping text never reached the file.
        QVERIFY(!QFile::exists(shippingPath()));
    }

    // Saves through one window and reads back through another, checking the stored form in
    // between.
    void yesSavesAndTheNextStartShowsTheDefaults()
    {
        {
            Boxes boxes;
            boxes.answers = {QMessageBox::Yes};
            TMainForm form(context());
            QVERIFY(showAndActivate(form));
            // The three colours differ, and the last has three different parts, so mixed-up keys
            // or swapped colour bytes would show.
            runColorCommand(form, headingColor, QColor(255, 0, 0));
            runColorCommand(form, descriptionColor, QColor(0, 255, 0));
            runColorCommand(form, shippingColor, QColor(1, 2, 3));
            form.setActivePage(DescriptionPage);
            QTest::mouseClick(centreBox(form), Qt::LeftButton);
            form.setActivePage(ShippingPage);
            typeInto(shippingMemo(form), QStringLiteral("Buyer pays."));
            QTest::keyClick(shippingMemo(form), Qt::Key_Return);
            // Contains a no-break space, to show that it is kept in the file as typed.
            typeInto(shippingMemo(form), QStringLiteral("Cash\u00A0only."));
            QVERIFY(form.close());
            QCOMPARE(boxes.questions(), 1);
            QCOMPARE(boxes.shown.size(), 1);
            // A successful save clears the changed state.
            QVERIFY(!form.DefaultsChanged());
        }
        // A colour is stored as one decimal number with red in the lowest byte: (1, 2, 3) gives 1
        // + 2 * 256 + 3 * 65536 = 197121, and pure green 255 * 256 = 65280.
        for (const char* line : {"Heading=255", "Desc=65280", "Shipping=197121", "Centered=1"})
            QVERIFY2(settingsLines().contains(line), line);
        // Lines are separated by CR LF with none added at the end, and the text is UTF-8, in which
        // the no-break space is the two bytes C2 A0.
        QCOMPARE(fileBytes(shippingPath()), QByteArray("Buyer pays.\r\nCash\xC2\xA0only."));

        Boxes boxes;
        TMainForm again(context());
        QVERIFY(showAndActivate(again));
        QCOMPARE(again.HeadColor(), 255);
        QCOMPARE(again.DescColor(), 0xFF00);
        // The same 197121 in hexadecimal: blue 03, green 02, red 01.
        QCOMPARE(again.ShipColor(), 0x030201);
        QCOMPARE(swatchColor(again, "HeadColorBox"), QColor(255, 0, 0));
        QCOMPARE(swatchColor(again, "DescColorBox"), QColor(0, 255, 0));
        QCOMPARE(swatchColor(again, "ShipColorBox"), QColor(1, 2, 3));
        QVERIFY(centreBox(again)->isChecked());
        // Qt's toPlainText gives a no-break space as an ordinary one, so the expected text has a
        // plain space although the file does not. Code that saves must not rely on toPlainText if
        // that character is to be kept.
        QCOMPARE(shippingMemo(again)->toPlainText(), QStringLiteral("Buyer pays.\nCash only."));
        QVERIFY(!again.DefaultsChanged());
        QVERIFY(again.close());
        QCOMPARE(boxes.shown.size(), 0);
    }

    // After No, both files must be the same byte for byte, and a new window must show the old
    // values.
    void noKeepsTheOldDefaults()
    {
        // Written by hand and compared as bytes, so even a rewrite with equal values but another
        // layout would fail.
        const QByteArray stored = "[Color]\nHeading=255\n";
        writeBytes(settingsPath(), stored);
        writeBytes(shippingPath(), "Old text");
        {
            Boxes boxes;
            boxes.answers = {QMessageBox::No};
            TMainForm form(context());
            QCOMPARE(form.HeadColor(), 255);
            // The window does take the new colour; it is the stored one that has to remain.
            runColorCommand(form, headingColor, QColor(0, 0, 255));
            shippingMemo(form)->setPlainText(QStringLiteral("New text"));
            QVERIFY(form.close());
            QCOMPARE(boxes.questions(), 1);
        }
        QCOMPARE(fileBytes(settingsPath()), stored);
        QCOMPARE(fileBytes(shippingPath()), QByteArray("Old text"));
        TMainForm again(context());
        QCOMPARE(again.HeadColor(), 255);
        QCOMPARE(shippingMemo(again)->toPlainText(), QStringLiteral("Old text"));
    }

    // Stored numbers may be written in several ways, and unreadable ones fall back to 0. Loading
    // them must not look like a change by the user.
    void loadedValuesShowButCountAsNoChange()
    {
        // The rows cover hexadecimal with 0x and with $, a word that is no number and a tick value
        // other than 0 or 1.
        writeBytes(settingsPath(), "[Color]\nHeading=0xFF00\nDesc=$FFFFFFFF\nShipping=red\n"
                                   "[Format]\nCentered=2\n");
        writeBytes(shippingPath(), "one\ntwo\r\n");
        Boxes boxes;
        TMainForm form(context());
        QCOMPARE(form.HeadColor(), 0xFF00);
        // $FFFFFFFF fills 32 bits, which as a signed number is -1.
        QCOMPARE(form.DescColor(), -1);
        // "red" is not a number, so the colour is 0 and no error box appears.
        QCOMPARE(form.ShipColor(), 0);
        // With each colour byte of -1 at 255, the swatch is white.
        QCOMPARE(swatchColor(form, "DescColorBox"), QColor(Qt::white));
        QVERIFY(centreBox(form)->isChecked());
        // Both kinds of line end in the file become a single line feed in the memo, the last one
        // included.
        QCOMPARE(shippingMemo(form)->toPlainText(), QStringLiteral("one\ntwo\n"));
        QVERIFY(!form.DefaultsChanged());
        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 0);
    }

    // A value of the wrong type ends the loading with one error box. What follows it is not
    // loaded, and the window still opens with built-in values.
    void wrongKindOfValueAtStart()
    {
        // @Variant is how QSettings writes a value that is not plain text. The entries after it
        // are valid, which shows that they are skipped and not unreadable.
        writeBytes(settingsPath(), "[Color]\nHeading=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n"
                                   "Desc=255\n[Format]\nCentered=1\n");
        writeBytes(shippingPath(), "Stored text");
        Boxes boxes;
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Invalid data type for 'Heading'"));
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Plakaro"));
        QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(form.HeadColor(), 0);
        // The file says 255, but Heading comes first and its failure stopped the loading.
        QCOMPARE(form.DescColor(), 0);
        QCOMPARE(swatchColor(form, "DescColorBox"), QColor(Qt::black));
        QVERIFY(!centreBox(form)->isChecked());
        QCOMPARE(shippingMemo(form)->toPlainText(), QString());
        // The values shown differ from the stored ones, yet closing must neither ask nor overwrite
        // the files.
        QVERIFY(!form.DefaultsChanged());
        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 1);
    }

    // A save that fails keeps the window open and the defaults changed, so the next close asks
    // again.
    void failingSaveAsksAgain()
    {
        // Nothing can be created below a regular file, not even by root.
        writeBytes(configFolder() + QStringLiteral("/Kestrum"), "not a folder");
        // Lets the test see whether the shipping text was touched although the settings had
        // failed.
        writeBytes(shippingPath(), "Old text");
        Boxes boxes;
        // Yes to the question, Ok to the error box, then No to the question of the second close.
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No};
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        runColorCommand(form, headingColor, QColor(Qt::red));
        shippingMemo(form)->setPlainText(QStringLiteral("New text"));

        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].text, QStringLiteral("Failed to create key Color."));
        QCOMPARE(boxes.shown[1].icon, QMessageBox::Critical);
        QVERIFY(form.DefaultsChanged());
        // The settings are saved first, and their failure stops the save before it reaches the
        // shipping text.
        QCOMPARE(fileBytes(shippingPath()), QByteArray("Old text"));

        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(boxes.shown[2].text, QStringLiteral("Save changes to defaults?"));
    }

    // A shipping text that can be written nowhere is said, naming the file; the window stays
    // open and the next close asks again.
    void unwritableShippingFolderIsSaid()
    {
        // A folder apart from m_app, as this test needs a program folder that cannot exist.
        QTemporaryDir dir;
        // A plain file stands where the program's folder is expected, so neither a file nor a
        // "data" folder can be created below it.
        writeBytes(dir.filePath("plain"), "x");
        Boxes boxes;
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No};
        TMainForm form(contextWithShippingIn(dir.filePath("plain")));
        QVERIFY(showAndActivate(form));
        shippingMemo(form)->setPlainText(QStringLiteral("Not kept"));
        QVERIFY(!form.close());
        QCOMPARE(boxes.shown.size(), 2);
        // The message names the path below "data" and in the platform's own notation.
        const QString file = QDir::toNativeSeparators(dir.filePath("plain") + "/data/shipping.cfg");
        // Compared up to the colon, as the reason after it depends on the system.
        QVERIFY2(boxes.shown[1].text.startsWith(
                     QStringLiteral("The shipping text could not be saved to %1: ").arg(file)),
                 qPrintable(boxes.shown[1].text));
        QCOMPARE(boxes.shown[1].icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown[1].title, QStringLiteral("Plakaro"));
        QVERIFY(form.DefaultsChanged());
        // Settings and shipping text are not saved as one step: the settings are already stored
        // when the text fails.
        QVERIFY(settingsLines().contains("Centered=0"));

        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 3);
        QCOMPARE(boxes.shown[2].text, QStringLiteral("Save changes to defaults?"));
    }

    // Run by unwritableShippingFolderKeepsTheOldFile in a second process that may not write the
    // program's folder; skipped on its own.
    void closingWithAReadOnlyFolder()
    {
        // Set by the parent test, which also prepares the folder and its file.
        const QString folder = qEnvironmentVariable("PLAKARO_READ_ONLY_FOLDER");
        if (folder.isEmpty())
            QSKIP("runs as part of unwritableShippingFolderKeepsTheOldFile");
        Boxes boxes;
        boxes.answers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No};
        TMainForm form(contextWithShippingIn(folder));
        QVERIFY(showAndActivate(form));
        // The parent's file holds 3000 characters; their number shows that it was found and read
        // before the failing save.
        QCOMPARE(shippingMemo(form)->toPlainText().size(), 3000);
        // Much shorter than the old text, so a file emptied or partly overwritten is easy for the
        // parent to detect.
        shippingMemo(form)->setPlainText(QStringLiteral("short"));
        QVERIFY(!form.close());
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[1].icon, QMessageBox::Critical);
        QVERIFY(form.DefaultsChanged());
        QVERIFY(form.close());
        QCOMPARE(boxes.shown.size(), 3);
        QVERIFY(settingsLines().contains("Centered=0"));
    }

    // A save that fails must leave the old file whole. The window runs in a child process, because
    // a test running as root has to give up its rights first: root may write in spite of the
    // permissions.
    void unwritableShippingFolderKeepsTheOldFile()
    {
        QTemporaryDir work;
        const QByteArray old(3000, 'o');
        const QString app = work.filePath("app");
        QVERIFY(QDir().mkpath(app));
        writeBytes(app + "/shipping.cfg", old);
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const auto readOnly =
            everyone & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
        QVERIFY(QFile::setPermissions(work.path(), readOnly));
        QVERIFY(QFile::setPermissions(app, readOnly));
        for (const char* sub : {"config", "data", "cache", "runtime"}) {
            QVERIFY(QDir().mkpath(work.filePath(sub)));
            QVERIFY(QFile::setPermissions(work.filePath(sub), everyone));
        }
        const QString runtime = work.filePath("runtime");
        // The child then runs as another user, who must own the runtime folder.
        if (AnotherUser::testsRunAsRoot()) {
            const uid_t nobody = AnotherUser::nobody;
            QCOMPARE(::chown(QFile::encodeName(runtime).constData(), nobody, nobody), 0);
        }
        // Narrowed to the owner, as the XDG rules ask of a runtime folder.
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The child gets folders of its own, away from this process's settings. HOME is set too,
        // since Qt's test mode places its folders below it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PLAKARO_READ_ONLY_FOLDER", app);
        env.insert("XDG_CONFIG_HOME", work.filePath("config"));
        env.insert("XDG_DATA_HOME", work.filePath("data"));
        env.insert("XDG_CACHE_HOME", work.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("HOME", work.filePath("data"));
        QProcess child;
        child.setProcessEnvironment(env);
        // Passes the child's test output on, so that a failure inside it can be read in this
        // test's log.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same test program with the name of one function, so the child runs just that
        // one besides the usual set-up.
        AnotherUser::start(child, QCoreApplication::applicationFilePath(),
                           {"closingWithAReadOnlyFolder"});
        QVERIFY(child.waitForFinished(60000));
        // Write permission returns before the comparisons: a failing one leaves the function at
        // once, and QTemporaryDir could then not remove the folder.
        QVERIFY(QFile::setPermissions(app, everyone));
        QVERIFY(QFile::setPermissions(work.path(), everyone));

        // The exit code means something only if the child did not crash, so this comes first.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(fileBytes(app + "/shipping.cfg"), old);
        // Hidden files are listed too, so a temporary file left by the failed save would be found.
        QCOMPARE(QDir(app).entryList(QDir::Files | QDir::Hidden), QStringList{"shipping.cfg"});
    }

    // The helper returns the colour the dialog had on opening, which is compared with the current
    // one.
    void colourDialogStartsAtTheCurrentColour()
    {
        // 16711680 is 255 * 65536, the highest of the three colour bytes.
        writeBytes(settingsPath(), "[Color]\nShipping=16711680\n"); // blue
        TMainForm form(context());
        QCOMPARE(runColorCommandInDialog(form, shippingColor, {QColor(Qt::green), {}}),
                 QColor(Qt::blue));
        QCOMPARE(form.ShipColor(), 0x00FF00);
        QCOMPARE(swatchColor(form, "ShipColorBox"), QColor(Qt::green));
        // With no colour to choose, the dialog is left without a choice. It must open at the green
        // just chosen, not the stored blue, and change nothing.
        QCOMPARE(runColorCommandInDialog(form, shippingColor, {}), QColor(Qt::green));
        QCOMPARE(form.ShipColor(), 0x00FF00);
        QCOMPARE(swatchColor(form, "ShipColorBox"), QColor(Qt::green));
        // One dialog for all three commands.
        runColorCommandInDialog(form, headingColor, {QColor(Qt::red), {}});
        // Counted after commands for two different colours, so a dialog made per command or per
        // call would give more than one.
        QCOMPARE(form.findChildren<QColorDialog*>().size(), 1);
    }

    // A custom colour set in a dialog that is accepted stays for later dialogs of this run; one
    // set in a cancelled dialog is dropped. Neither may reach the disk.
    void customColoursLastForTheRunOnly()
    {
        const QColor kept(10, 20, 30);
        const QColor dropped(40, 50, 60);
        {
            TMainForm form(context());
            runColorCommandInDialog(form, headingColor, {QColor(Qt::red), kept});
            runColorCommandInDialog(form, headingColor, {{}, dropped});
            QList<QColor> custom;
            // Qt keeps the custom colours for the whole process, not per dialog, so they can be
            // read without the dialog at hand.
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                custom << QColorDialog::customColor(i);
            QVERIFY(custom.contains(kept));
            QVERIFY(!custom.contains(dropped));
            // The next time the dialog shows them too.
            runColorCommandInDialog(form, headingColor, {QColor(Qt::red), {}});
        }
        // Qt 6.4 writes the custom colours into the user-scope "QtProject.conf" whenever a colour
        // dialog is destroyed after one was set; the form and its dialog are gone now.
        QVERIFY(!QFile::exists(configFolder() + QStringLiteral("/QtProject.conf")));
        // The folder must be empty altogether. The window was destroyed without being closed, so
        // the chosen red was not saved either.
        QCOMPARE(QDir(configFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The spelling pass may hand back the text it was given; that must not count as a change of
    // the defaults.
    void spellPassCountsOnlyARealCorrection_data()
    {
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a word corrected") << QStringLiteral("Buyer pays shipping.") << true;
        QTest::newRow("the same text back") << QStringLiteral("Buyer pays shiping.") << false;
    }

    void spellPassCountsOnlyARealCorrection()
    {
        QFETCH(QString, corrected);
        QFETCH(bool, changed);
        writeBytes(shippingPath(), "Buyer pays shiping.");
        // A copy of the usual context with the spelling component exchanged, so the result does
        // not depend on an installed dictionary.
        MainFormContext withSpeller = context();
        withSpeller.createSpellComponent = [&](QWidget*) {
            auto speller = std::make_unique<ScriptedSpellComponent>();
            speller->codes.assign(8, 0); // every text checked to its end at once
            // The lookup is by the exact text, so this must match the file written above letter by
            // letter.
            speller->corrections.insert(QStringLiteral("Buyer pays shiping."), corrected);
            return speller;
        };
        Boxes boxes;
        TMainForm form(withSpeller);
        QVERIFY(showAndActivate(form));
        // BitBtn22, the Next button that starts the pass, is on this page.
        form.setActivePage(SpellingPage);
        QTest::mouseClick(control<QPushButton>(form, "BitBtn22"), Qt::LeftButton);
        QCOMPARE(shippingMemo(form)->toPlainText(), corrected);
        QCOMPARE(boxes.shown.size(), 0);
        // The memo holds the expected text in both rows; just the real correction marks the
        // defaults as changed.
        QCOMPARE(form.DefaultsChanged(), changed);
    }

    // Asks whether the window may close without closing it, so it can be called again on the same
    // window.
    void sessionEndAsksTheSameQuestion()
    {
        Boxes boxes;
        // The first call asks nothing and uses up no answer: Cancel goes to the second call, Yes
        // to the third.
        boxes.answers = {QMessageBox::Cancel, QMessageBox::Yes};
        TMainForm form(context());
        QVERIFY(showAndActivate(form));
        QVERIFY(form.closeQueryAllowsClose()); // nothing changed: no question
        QCOMPARE(boxes.shown.size(), 0);
        shippingMemo(form)->setPlainText(QStringLiteral("Kept over the log-off"));
        QVERIFY(!form.closeQueryAllowsClose());
        QVERIFY(form.DefaultsChanged());
        QVERIFY(form.closeQueryAllowsClose());
        QCOMPARE(boxes.questions(), 2);
        // The window is still open here, so the text was written by the query itself and not by a
        // later close.
        QCOMPARE(fileBytes(shippingPath()), QByteArray("Kept over the log-off"));
    }
};

QTEST_MAIN(TestWindowDefaults)
#include "test_window_defaults.moc"
