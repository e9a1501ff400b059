// Loading and saving the defaults through a settings file and a shipping folder of the test's own.
#include "tests/TestFiles.h"
#include "tests/defaults/RecordingDefaults.h"

#include "core/defaults/DefaultsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks that the colours, the centring flag and the shipping text survive the trip between a
// DefaultsState, an INI settings file and shipping.cfg. Tests fill a Store's temporary folder by
// hand or by saving, run a load or save on a RecordingDefaults, and compare the state, the
// recorded calls or the bytes on disk. The order of steps is part of what is tested: settings come
// before the shipping text, and a failure in one step leaves the later ones undone. Declaring
// Colors as a metatype lets it be a column in the data-driven tests.
Q_DECLARE_METATYPE(Colors)

namespace {

// A settings file and a shipping folder, fresh for each test.
struct Store
{
    // Declared first because the paths below are computed from it, and members are initialised in
    // declaration order. The folder is removed with its contents when the Store goes out of scope.
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("Plakaro.conf");
    QString shippingFolder = dir.path();
    QString shippingPath = dir.filePath("shipping.cfg");

    void load(RecordingDefaults& defaults)
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        loadDefaultsFrom(settings, {shippingFolder, QString()}, defaults.state);
    }
    void save(RecordingDefaults& defaults)
    {
        // The settings object lives only for this call. QSettings writes what is pending when it
        // is destroyed, so a test can read the file as soon as save() returns or throws.
        QSettings settings(settingsPath, QSettings::IniFormat);
        saveDefaultsTo(settings, {shippingFolder, QString()}, defaults.state);
    }
    QString loadError(RecordingDefaults& defaults)
    {
        try {
            load(defaults);
        } catch (const SettingsError& error) {
            return error.message();
        }
        // A load that goes through must not look like an expected message, so a test waiting for
        // an error fails with this text shown.
        return QStringLiteral("<no error>");
    }
};

} // namespace

class TestDefaultsStore : public QObject
{
    Q_OBJECT

private slots:
    void nothingStoredGivesTheDefaults()
    {
        Store store;
        RecordingDefaults window;
        window.holdBefore({1, 2, 3}, false, QStringLiteral("typed before"));
        QVERIFY(window.changed());
        store.load(window);

        QCOMPARE(window.colors(), (Colors{0, 0, 0}));
        QCOMPARE(window.swatches, (Colors{0, 0, 0}));
        QVERIFY(!window.state.centred());
        // No shipping.cfg exists, and a missing file leaves the text as it is, whereas a colour
        // without a stored value goes back to 0.
        QCOMPARE(window.state.shippingText(), QStringLiteral("typed before"));
        QVERIFY(!window.changed());
        // One call for each colour. The flag was already false and the text was not replaced, so
        // neither of them is recorded.
        QCOMPARE(window.calls, (QStringList{"swatch", "swatch", "swatch"}));
        // Loading writes nothing.
        QCOMPARE(QDir(store.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void savesTextValuesAndTheFileAndLoadsThemBack()
    {
        Store store;
        RecordingDefaults saved;
        // The colours stand in the order Heading, Desc, Shipping. 0xFF00 is 65280 in the decimal
        // form expected in the file, and each LF becomes CR LF in shipping.cfg.
        saved.holdBefore({255, 0xFF00, -1}, true, QStringLiteral("Buyer pays.\nCash only.\n"));
        QVERIFY(saved.changed());
        store.save(saved);

        QVERIFY(!saved.changed());
        const QList<QByteArray> lines = fileBytes(store.settingsPath).split('\n');
        for (const char* line :
             {"[Color]", "Heading=255", "Desc=65280", "Shipping=-1", "[Format]", "Centered=1"})
            QVERIFY2(lines.contains(line), line);
        QCOMPARE(fileBytes(store.shippingPath), QByteArray("Buyer pays.\r\nCash only.\r\n"));

        RecordingDefaults loaded;
        store.load(loaded);
        QCOMPARE(loaded.colors(), saved.colors());
        QCOMPARE(loaded.swatches, saved.colors());
        QVERIFY(loaded.state.centred());
        QCOMPARE(loaded.state.shippingText(), saved.state.shippingText());
        QVERIFY(!loaded.changed());
        QCOMPARE(loaded.calls, (QStringList{"swatch", "swatch", "swatch", "centred", "shipping"}));
    }

    void readsValuesWrittenByHand()
    {
        Store store;
        // Both 0x and $ introduce hexadecimal, and $FFFFFFFF is read as a 32-bit pattern, which
        // gives -1. The quotes around 255 keep its leading blank, which QSettings would otherwise
        // strip.
        writeBytes(store.settingsPath, "[Color]\n"
                                       "Heading=0xFF\n"
                                       "Desc=\" 255\"\n"
                                       "Shipping=$FFFFFFFF\n"
                                       "[Format]\n"
                                       "Centered=2\n");
        RecordingDefaults window;
        store.load(window);
        QCOMPARE(window.colors(), (Colors{255, 255, -1}));
        QVERIFY(window.state.centred());
        QVERIFY(!window.changed());

        // Saved back in the plain form.
        store.save(window);
        const QList<QByteArray> lines = fileBytes(store.settingsPath).split('\n');
        for (const char* line : {"Heading=255", "Desc=255", "Shipping=-1", "Centered=1"})
            QVERIFY2(lines.contains(line), line);
    }

    void readsTheCentringFlag_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("ticked");
        for (const char* ticks : {"1", "2", "-1", "0x1"})
            QTest::newRow(ticks) << QByteArray(ticks) << true;
        for (const char* unticks : {"0", "yes", "true", ""})
            QTest::addRow("'%s'", unticks) << QByteArray(unticks) << false;
    }

    void readsTheCentringFlag()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, ticked);
        Store store;
        writeBytes(store.settingsPath, "[Format]\nCentered=" + stored + "\n");
        RecordingDefaults window;
        store.load(window);
        QCOMPARE(window.state.centred(), ticked);
        QVERIFY(!window.changed());
    }

    void emptyValuesOfAnyKindGiveTheDefault()
    {
        Store store;
        // QSettings turns these into an empty byte array, an invalid variant and an empty string.
        // Each counts as no value, so the load goes on with the default instead of stopping as it
        // does for a filled byte array.
        writeBytes(store.settingsPath, "[Color]\n"
                                       "Heading=@ByteArray()\n"
                                       "Desc=@Invalid()\n"
                                       "Shipping=\n"
                                       "[Format]\n"
                                       "Centered=@ByteArray()\n");
        RecordingDefaults window;
        window.holdBefore({1, 2, 3}, true);
        store.load(window);
        QCOMPARE(window.colors(), (Colors{0, 0, 0}));
        QVERIFY(!window.state.centred());
    }

    void textEndsAtANul()
    {
        Store store;
        // The file holds a backslash and a 0, which QSettings decodes to a NUL inside the value.
        // Only the 12 before it is parsed; with the x included the text would be no number.
        writeBytes(store.settingsPath, "[Color]\nHeading=\"12\\0x\"\n");
        RecordingDefaults window;
        store.load(window);
        QCOMPARE(window.state.color(DefaultColor::Heading), 12);
    }

    void valueOfAnotherKindStopsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<Colors>("colors");

        // The first value read fails, so all three colours keep 1, 2, 3 and the good value for
        // Desc is not reached.
        QTest::newRow("Heading as a number")
            << QByteArray("[Color]\nHeading=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nDesc=9\n")
            << QStringLiteral("Invalid data type for 'Heading'") << QStringList()
            << Colors{1, 2, 3};
        // An unquoted comma makes QSettings return a list. Heading is already 7 by then, but the
        // swatches are set only after all three colours are read, so no call is recorded.
        QTest::newRow("Desc as a list")
            << QByteArray("[Color]\nHeading=7\nDesc=1,2\nShipping=9\n")
            << QStringLiteral("Invalid data type for 'Desc'") << QStringList() << Colors{7, 2, 3};
        // Heading and Desc are missing and become 0 before Shipping fails and keeps its 3.
        QTest::newRow("Shipping as bytes") << QByteArray("[Color]\nShipping=@ByteArray(12)\n")
                                           << QStringLiteral("Invalid data type for 'Shipping'")
                                           << QStringList() << Colors{0, 0, 3};
        // The colours are complete by now, with 5 for Desc and 0 for the missing two, and the
        // swatches were set before the flag was read.
        QTest::newRow("Centered as a point")
            << QByteArray("[Color]\nDesc=5\n[Format]\nCentered=@Point(1 2)\n")
            << QStringLiteral("Invalid data type for 'Centered'")
            << QStringList{"swatch", "swatch", "swatch"} << Colors{0, 5, 0};
    }

    void valueOfAnotherKindStopsTheLoad()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        QFETCH(Colors, colors);
        Store store;
        writeBytes(store.settingsPath, settings);
        writeBytes(store.shippingPath, "from the file");
        RecordingDefaults window;
        window.holdBefore({1, 2, 3});
        window.state.markUnsaved(); // stays, since the final clearing is skipped

        QCOMPARE(store.loadError(window), message);
        QCOMPARE(window.calls, calls);
        QCOMPARE(window.colors(), colors);
        QVERIFY(!window.state.centred());
        QCOMPARE(window.state.shippingText(), QString());
        QVERIFY(window.changed());
    }

    void equalShippingTextIsNotWrittenAgain()
    {
        Store store;
        // CR LF in the file becomes LF in memory, so the loaded text equals the held one and is
        // not set again.
        writeBytes(store.shippingPath, "same\r\ntext");
        RecordingDefaults window;
        window.holdBefore({}, false, QStringLiteral("same\ntext"));
        store.load(window);
        QVERIFY(!window.calls.contains("shipping"));

        // An empty file still holds a text, the empty one, and replaces what was held, unlike a
        // missing file.
        writeBytes(store.shippingPath, "");
        RecordingDefaults filled;
        filled.holdBefore({}, false, QStringLiteral("something"));
        store.load(filled);
        QCOMPARE(filled.state.shippingText(), QString());
        QVERIFY(filled.calls.contains("shipping"));
        QVERIFY(!filled.changed());
    }

    void unwritableSettingsStopTheSaveBeforeTheFile()
    {
        Store store;
        // A regular file cannot have entries below it, so the settings path used further down
        // cannot be created.
        writeBytes(store.dir.filePath("plain"), "x");
        writeBytes(store.shippingPath, "old text");
        RecordingDefaults window;
        window.holdBefore({255, 0, 0}, false, QStringLiteral("new text"));

        QSettings settings(store.dir.filePath("plain/Plakaro.conf"), QSettings::IniFormat);
        QString message;
        try {
            saveDefaultsTo(settings, {store.shippingFolder, QString()}, window.state);
        } catch (const SettingsError& error) {
            message = error.message();
        }
        QCOMPARE(message, QStringLiteral("Failed to create key Color"));
        // Not saved, so still changed: the next close asks again.
        QVERIFY(window.changed());
        // The settings are written first, and their failure ends the save before shipping.cfg is
        // touched.
        QCOMPARE(fileBytes(store.shippingPath), QByteArray("old text"));
    }

    void unwritableShippingFolderMarksTheDefaultsChanged()
    {
        Store store;
        writeBytes(store.dir.filePath("plain"), "x");
        store.shippingFolder = store.dir.filePath("plain");
        RecordingDefaults window;
        window.holdBefore({0, 0, 255}, false, QStringLiteral("lost"));
        QString message;
        try {
            store.save(window);
        } catch (const ShippingSaveError& error) {
            message = error.message();
        }

        QVERIFY2(message.startsWith(
                     QStringLiteral("The shipping text could not be saved to %1: ")
                         .arg(QDir::toNativeSeparators(store.dir.filePath("plain/shipping.cfg")))),
                 qPrintable(message));
        QVERIFY(window.changed());
        // The settings were already stored when the text failed, so the third colour is in the
        // file although the defaults still count as changed.
        QVERIFY(fileBytes(store.settingsPath).split('\n').contains("Shipping=255"));
    }
};

QTEST_GUILESS_MAIN(TestDefaultsStore)
#include "test_defaults_store.moc"
