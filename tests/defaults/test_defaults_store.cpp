// Loading and saving the defaults through a settings file and a shipping folder of the test's own.
#include "RecordingWindow.h"
#include "tests/TestFiles.h"

#include "defaults/DefaultsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Colors = std::array<ColorValue, 3>;
Q_DECLARE_METATYPE(Colors)

namespace {

// A settings file and a shipping folder, fresh for each test.
struct Store
{
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("Plakaro.conf");
    QString shippingFolder = dir.path();
    QString shippingPath = dir.filePath("shipping.cfg");

    void load(RecordingWindow& window)
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        LoadDefaultsFrom(settings, shippingFolder, window);
    }
    void save(RecordingWindow& window)
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        SaveDefaultsTo(settings, shippingFolder, window);
    }
    QString loadError(RecordingWindow& window)
    {
        try {
            load(window);
        } catch (const SettingsError& error) {
            return QString::fromLocal8Bit(error.what());
        }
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
        RecordingWindow window;
        window.colors = {1, 2, 3};
        window.shipping = QStringLiteral("typed before");
        window.defaultsChanged = true;
        store.load(window);

        QCOMPARE(window.colors, (Colors{0, 0, 0}));
        QCOMPARE(window.swatches, (Colors{0, 0, 0}));
        QVERIFY(!window.centredBox);
        QCOMPARE(window.shipping, QStringLiteral("typed before"));
        QVERIFY(!window.defaultsChanged);
        QCOMPARE(window.calls,
                 (QStringList{"color", "color", "color", "swatches", "centred", "unchanged"}));
        // Loading writes nothing.
        QCOMPARE(QDir(store.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void savesTextValuesAndTheFileAndLoadsThemBack()
    {
        Store store;
        RecordingWindow saved;
        saved.colors = {255, 0xFF00, -1};
        saved.centredBox = true;
        saved.shipping = QStringLiteral("Buyer pays.\nCash only.\n");
        saved.defaultsChanged = true;
        store.save(saved);

        QVERIFY(!saved.defaultsChanged);
        const QList<QByteArray> lines = fileBytes(store.settingsPath).split('\n');
        for (const char* line :
             {"[Color]", "Heading=255", "Desc=65280", "Shipping=-1", "[Format]", "Centered=1"})
            QVERIFY2(lines.contains(line), line);
        QCOMPARE(fileBytes(store.shippingPath), QByteArray("Buyer pays.\r\nCash only.\r\n"));

        RecordingWindow loaded;
        store.load(loaded);
        QCOMPARE(loaded.colors, saved.colors);
        QCOMPARE(loaded.swatches, saved.colors);
        QVERIFY(loaded.centredBox);
        QCOMPARE(loaded.shipping, saved.shipping);
        QVERIFY(!loaded.defaultsChanged);
        QCOMPARE(loaded.calls, (QStringList{"color", "color", "color", "swatches", "centred",
                                            "shipping", "unchanged"}));
    }

    void readsValuesWrittenByHand()
    {
        Store store;
        writeBytes(store.settingsPath, "[Color]\n"
                                       "Heading=0xFF\n"
                                       "Desc=\" 255\"\n"
                                       "Shipping=$FFFFFFFF\n"
                                       "[Format]\n"
                                       "Centered=2\n");
        RecordingWindow window;
        store.load(window);
        QCOMPARE(window.colors, (Colors{255, 255, -1}));
        QVERIFY(window.centredBox);
        QVERIFY(!window.defaultsChanged);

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
        RecordingWindow window;
        store.load(window);
        QCOMPARE(window.centredBox, ticked);
        QVERIFY(!window.defaultsChanged);
    }

    void emptyValuesOfAnyKindGiveTheDefault()
    {
        Store store;
        writeBytes(store.settingsPath, "[Color]\n"
                                       "Heading=@ByteArray()\n"
                                       "Desc=@Invalid()\n"
                                       "Shipping=\n"
                                       "[Format]\n"
                                       "Centered=@ByteArray()\n");
        RecordingWindow window;
        window.colors = {1, 2, 3};
        window.centredBox = true;
        store.load(window);
        QCOMPARE(window.colors, (Colors{0, 0, 0}));
        QVERIFY(!window.centredBox);
    }

    void textEndsAtANul()
    {
        Store store;
        writeBytes(store.settingsPath, "[Color]\nHeading=\"12\\0x\"\n");
        RecordingWindow window;
        store.load(window);
        QCOMPARE(window.colors[0], 12);
    }

    void valueOfAnotherKindStopsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<Colors>("colors");

        QTest::newRow("Heading as a number")
            << QByteArray("[Color]\nHeading=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nDesc=9\n")
            << QStringLiteral("Invalid data type for 'Heading'") << QStringList()
            << Colors{1, 2, 3};
        QTest::newRow("Desc as a list") << QByteArray("[Color]\nHeading=7\nDesc=1,2\nShipping=9\n")
                                        << QStringLiteral("Invalid data type for 'Desc'")
                                        << QStringList{"color"} << Colors{7, 2, 3};
        QTest::newRow("Shipping as bytes") << QByteArray("[Color]\nShipping=@ByteArray(12)\n")
                                           << QStringLiteral("Invalid data type for 'Shipping'")
                                           << QStringList{"color", "color"} << Colors{0, 0, 3};
        QTest::newRow("Centered as a point")
            << QByteArray("[Color]\nDesc=5\n[Format]\nCentered=@Point(1 2)\n")
            << QStringLiteral("Invalid data type for 'Centered'")
            << QStringList{"color", "color", "color", "swatches"} << Colors{0, 5, 0};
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
        RecordingWindow window;
        window.colors = {1, 2, 3};
        window.defaultsChanged = true; // stays, since the final clearing is skipped

        QCOMPARE(store.loadError(window), message);
        QCOMPARE(window.calls, calls);
        QCOMPARE(window.colors, colors);
        QVERIFY(!window.centredBox);
        QCOMPARE(window.shipping, QString());
        QVERIFY(window.defaultsChanged);
    }

    void equalShippingTextIsNotWrittenAgain()
    {
        Store store;
        writeBytes(store.shippingPath, "same\r\ntext");
        RecordingWindow window;
        window.shipping = QStringLiteral("same\ntext");
        store.load(window);
        QVERIFY(!window.calls.contains("shipping"));

        writeBytes(store.shippingPath, "");
        RecordingWindow filled;
        filled.shipping = QStringLiteral("something");
        store.load(filled);
        QCOMPARE(filled.shipping, QString());
        QVERIFY(filled.calls.contains("shipping"));
        QVERIFY(!filled.defaultsChanged);
    }

    void unwritableSettingsStopTheSaveBeforeTheFile()
    {
        Store store;
        writeBytes(store.dir.filePath("plain"), "x");
        writeBytes(store.shippingPath, "old text");
        RecordingWindow window;
        window.colors = {255, 0, 0};
        window.shipping = QStringLiteral("new text");
        window.defaultsChanged = true;

        QSettings settings(store.dir.filePath("plain/Plakaro.conf"), QSettings::IniFormat);
        QString message;
        try {
            SaveDefaultsTo(settings, store.shippingFolder, window);
        } catch (const SettingsError& error) {
            message = QString::fromLocal8Bit(error.what());
        }
        QCOMPARE(message, QStringLiteral("Failed to create key Color"));
        QVERIFY(!window.defaultsChanged);
        QCOMPARE(fileBytes(store.shippingPath), QByteArray("old text"));
    }

    void unwritableShippingFolderMarksTheDefaultsChanged()
    {
        Store store;
        writeBytes(store.dir.filePath("plain"), "x");
        store.shippingFolder = store.dir.filePath("plain");
        RecordingWindow window;
        window.colors = {0, 0, 255};
        window.shipping = QStringLiteral("lost");
        store.save(window);

        QVERIFY(window.defaultsChanged);
        QVERIFY(fileBytes(store.settingsPath).split('\n').contains("Shipping=255"));
    }
};

QTEST_APPLESS_MAIN(TestDefaultsStore)
#include "test_defaults_store.moc"
