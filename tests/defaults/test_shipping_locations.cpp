// Where the shipping text is loaded from and saved to: beside the program, or the user's own copy
// in the data folder. A folder "cannot be written" here when it lies below a regular file, which
// holds for root too; a copy that "cannot be read or written" is a folder named shipping.cfg.
#include "tests/TestFiles.h"

#include "core/defaults/DefaultsStore.h"
#include "core/defaults/ShippingLocations.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks which of two folders the shipping text is read from and written to. Places builds one
// arrangement of the program's folder and the user's folder from a Copy for each and two flags;
// the tests then load or save through its locations and compare the text or the two files. The
// user's copy wins whenever it exists, even when it cannot be used. The program's folder is
// written only while there is no user's copy, and the user's folder takes the text when that write
// fails.
enum class Copy { None, Present, Broken };

struct Places
{
    QTemporaryDir dir;
    ShippingLocations locations{dir.filePath("program"), dir.filePath("data/plakaro")};

    Places(Copy program, Copy user, bool programWritable = true, bool userWritable = true)
    {
        // The folders are redirected before any copy is placed, since the copies go to whatever
        // locations holds by then.
        if (!programWritable)
            locations.programFolder = blocked("program");
        if (!userWritable)
            locations.userFolder = blocked("data");
        if (programWritable) {
            QDir().mkpath(locations.programFolder);
            put(locations.programFolder, program, "program's text");
        }
        // Without a copy the user's folder is not made here, so a save that ends up there has to
        // create it.
        if (user != Copy::None)
            QDir().mkpath(locations.userFolder);
        put(locations.userFolder, user, "user's text");
    }

    QString blocked(const QString& name)
    {
        // For "data" this makes a regular file named data and returns data/plakaro below it, a
        // path that cannot be created.
        writeBytes(dir.filePath(name), "a file, not a folder");
        return dir.filePath(name + "/plakaro");
    }

    static void put(const QString& folder, Copy copy, const QByteArray& text)
    {
        const QString path = QDir(folder).filePath("shipping.cfg");
        if (copy == Copy::Present)
            writeBytes(path, text);
        else if (copy == Copy::Broken)
            QDir().mkpath(path);
    }

    QByteArray programFile() const { return fileBytes(locations.programFolder + "/shipping.cfg"); }
    QByteArray userFile() const { return fileBytes(locations.userFolder + "/shipping.cfg"); }
};

} // namespace

class TestShippingLocations : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheUsersCopyFirst_data()
    {
        QTest::addColumn<Copy>("program");
        QTest::addColumn<Copy>("user");
        QTest::addColumn<QString>("loaded"); // "-": nothing, the memo keeps its text

        // Qt Test stores a plain literal streamed into a row as a QString, which is the type of
        // the last column.
        QTest::newRow("beside the program only") << Copy::Present << Copy::None << "program's text";
        QTest::newRow("both: the user's copy") << Copy::Present << Copy::Present << "user's text";
        QTest::newRow("the user's copy only") << Copy::None << Copy::Present << "user's text";
        QTest::newRow("neither") << Copy::None << Copy::None << "-";
        QTest::newRow("the user's copy unreadable: not the program's instead")
            << Copy::Present << Copy::Broken << "-";
    }

    void loadsTheUsersCopyFirst()
    {
        QFETCH(Copy, program);
        QFETCH(Copy, user);
        QFETCH(QString, loaded);
        const Places places(program, user);
        // The dash stands for no text at all. An empty string could not do that, as an empty text
        // is a valid result.
        QCOMPARE(loadShippingTextFrom(places.locations).value_or(QStringLiteral("-")), loaded);
    }

    void savesWhereTheUserCanWrite_data()
    {
        QTest::addColumn<Copy>("user");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("userWritable");
        QTest::addColumn<QByteArray>("programAfter");
        QTest::addColumn<QByteArray>("userAfter");
        QTest::addColumn<bool>("defaultsChanged");

        // What fileBytes is expected to give when there is no file to read, and also for the
        // folder that Copy::Broken puts in the file's place.
        const QByteArray none = unreadableFile;
        QTest::newRow("portable: beside the program, as always")
            << Copy::None << true << true << QByteArray("new") << none << false;
        QTest::newRow("installed: the program's folder read-only, a user's copy made")
            << Copy::None << false << true << none << QByteArray("new") << false;
        QTest::newRow("read-only and no data folder either: not saved")
            << Copy::None << false << false << none << none << true;
        QTest::newRow("a user's copy: saved there, the program's left")
            << Copy::Present << true << true << QByteArray("program's text") << QByteArray("new")
            << false;
        QTest::newRow("a user's copy that cannot be written: not saved, the program's left")
            << Copy::Broken << true << true << QByteArray("program's text") << none << true;
    }

    void savesWhereTheUserCanWrite()
    {
        QFETCH(Copy, user);
        QFETCH(bool, programWritable);
        QFETCH(bool, userWritable);
        QFETCH(QByteArray, programAfter);
        QFETCH(QByteArray, userAfter);
        QFETCH(bool, defaultsChanged);
        // The program's copy is asked for in every row, but Places puts it there only when that
        // folder is writable. In the read-only rows there is none before or after the save.
        const Places places(Copy::Present, user, programWritable, userWritable);
        DefaultsState defaults;
        defaults.setShippingText(QStringLiteral("new"));
        // The settings file can be written in every row, so an error can come only from the
        // shipping text.
        QSettings settings(places.dir.filePath("Plakaro.conf"), QSettings::IniFormat);

        QString message;
        try {
            saveDefaultsTo(settings, places.locations, defaults);
        } catch (const SettingsError& error) {
            message = error.message();
        }
        QCOMPARE(places.programFile(), programAfter);
        QCOMPARE(places.userFile(), userAfter);
        QCOMPARE(defaults.defaultsChanged(), defaultsChanged);
        // Not kept anywhere: said, naming the user's own copy, which was tried last.
        const QString named =
            QStringLiteral("The shipping text could not be saved to %1: ")
                .arg(QDir::toNativeSeparators(places.locations.userFolder + "/shipping.cfg"));
        QCOMPARE(message.startsWith(named), defaultsChanged);
        // Either the text was saved and there is no message, or the defaults stay changed and
        // there is one. A saved row compares true with false, a failed one false with true.
        QVERIFY2(message.isEmpty() != defaultsChanged, qPrintable(message));
    }

    // Once the user has a copy of their own, the next start reads it back.
    void aSavedUsersCopyIsLoadedNextTime()
    {
        const Places places(Copy::Present, Copy::None, false);
        QVERIFY(saveShippingTextTo(places.locations, QStringLiteral("kept\nfor next time")));
        QCOMPARE(loadShippingTextFrom(places.locations), QStringLiteral("kept\nfor next time"));
    }
};

QTEST_GUILESS_MAIN(TestShippingLocations)
#include "test_shipping_locations.moc"
