// The shipping file's bytes, and loading and saving it in a folder.
#include "core/defaults/ShippingBytes.h"
#include "core/defaults/ShippingFile.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixes how the shipping text is converted between memory and shipping.cfg, first on plain bytes,
// then through real files. On disk a break is CR LF and in a loaded QString it is LF, while the
// two byte functions give CR LF in either direction. CR, LF and CR LF are all accepted as a break,
// and the first NUL ends a text read from a file. The byte rows go through a view that carries its
// length, so a NUL inside them reaches the code; it borrows the QByteArray, which must outlive it.
// Later tests cover missing, longer and unwritable targets.
std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

class TestShippingFile : public QObject
{
    Q_OBJECT

private slots:
    void memoTextToBytes_data()
    {
        QTest::addColumn<QByteArray>("memoText");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("two lines") << QByteArray("A\r\nB") << QByteArray("A\r\nB");
        QTest::newRow("two lines, LF in the memo") << QByteArray("A\nB") << QByteArray("A\r\nB");
        QTest::newRow("final break") << QByteArray("A\r\nB\r\n") << QByteArray("A\r\nB\r\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("lone CR") << QByteArray("A\rB") << QByteArray("A\r\nB");
        QTest::newRow("empty lines") << QByteArray("\n\n") << QByteArray("\r\n\r\n");
        // Only CR followed by LF counts as one break. Here the LF ends one line and the CR after
        // it ends another, which gives two CR LF pairs.
        QTest::newRow("LF CR is two breaks") << QByteArray("A\n\rB") << QByteArray("A\r\n\r\nB");
        QTest::newRow("no BOM added or taken")
            << QByteArray("\xEF\xBB\xBFx y") << QByteArray("\xEF\xBB\xBFx y");
        // The literal is split because a hex escape takes in every hex digit that follows: joined,
        // the 9F and the e would be read as one escape.
        QTest::newRow("8-bit text as it stands") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                               "e\t!")
                                                 << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                               "e\t!");
    }

    void memoTextToBytes()
    {
        QFETCH(QByteArray, memoText);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(shippingFileBytes(view(memoText))), bytes);
    }

    void bytesToMemoText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("memoText");

        QTest::newRow("A CR LF B") << QByteArray("A\r\nB") << QByteArray("A\r\nB");
        QTest::newRow("final CR LF") << QByteArray("A\r\nB\r\n") << QByteArray("A\r\nB\r\n");
        QTest::newRow("LF only") << QByteArray("A\nB\n") << QByteArray("A\r\nB\r\n");
        QTest::newRow("CR only") << QByteArray("A\rB\r") << QByteArray("A\r\nB\r\n");
        QTest::newRow("LF CR is two breaks") << QByteArray("A\n\rB") << QByteArray("A\r\n\r\nB");
        // The first CR has no LF after it and is a break of its own. The second pairs with the LF,
        // so two breaks come out, not three.
        QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QByteArray("A\r\n\r\nB");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The length is given because a QByteArray built from a plain literal would end at the NUL
        // by itself. The 9 bytes are A, CR, LF, B, NUL, C, CR, LF and D.
        QTest::newRow("stops at NUL") << QByteArray("A\r\nB\0C\r\nD", 9) << QByteArray("A\r\nB");
        QTest::newRow("NUL first") << QByteArray("\0A", 2) << QByteArray();
        QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBFhi") << QByteArray("\xEF\xBB\xBFhi");
    }

    void bytesToMemoText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, memoText);
        QCOMPARE(QByteArray::fromStdString(shippingTextFromFile(view(bytes))), memoText);
    }

    void savesAndLoadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("two lines") << QStringLiteral("A\nB") << QByteArray("A\r\nB");
        QTest::newRow("final break") << QStringLiteral("A\nB\n") << QByteArray("A\r\nB\r\n");
        QTest::newRow("empty memo") << QString() << QByteArray();
        QTest::newRow("only a break") << QStringLiteral("\n") << QByteArray("\r\n");
        QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00FC\u00DFe \u20AC 5")
                                   << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                 "e \xE2\x82\xAC 5");
        // U+FEFF is part of the text in both directions. A decoder that drops a leading byte order
        // mark would fail this row on loading.
        QTest::newRow("leading BOM character")
            << QStringLiteral("\uFEFFhi") << QByteArray("\xEF\xBB\xBFhi");
    }

    void savesAndLoadsBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QCOMPARE(saveShippingText(dir.path(), text).stage, ShippingSave::Saved);
        QCOMPARE(fileBytes(dir.filePath("shipping.cfg")), bytes);
        const std::optional<QString> loaded = loadShippingText(dir.path());
        // QVERIFY leaves the test on failure, so an empty optional is not dereferenced on the next
        // line.
        QVERIFY(loaded.has_value());
        QCOMPARE(*loaded, text);
    }

    void loadsFileBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("LF only") << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo\n");
        QTest::newRow("CR only") << QByteArray("one\rtwo") << QStringLiteral("one\ntwo");
        QTest::newRow("NUL ends the text") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
        QTest::newRow("BOM is a character")
            << QByteArray("\xEF\xBB\xBFhi") << QStringLiteral("\uFEFFhi");
        // An empty file gives an empty text, not the missing value that an absent file gives.
        QTest::newRow("zero bytes") << QByteArray() << QString();
    }

    void loadsFileBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        writeBytes(dir.filePath("shipping.cfg"), bytes);
        const std::optional<QString> loaded = loadShippingText(dir.path());
        QVERIFY(loaded.has_value());
        QCOMPARE(*loaded, text);
    }

    void lfOnlyFileIsSavedWithCrLf()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("shipping.cfg"), "Buyer pays.\nCash only.");
        const std::optional<QString> loaded = loadShippingText(dir.path());
        QVERIFY(loaded.has_value());
        // Loading and saving does not keep the bytes: the break is held as LF and written as CR
        // LF, so the unedited text still makes this file one byte longer.
        QCOMPARE(saveShippingText(dir.path(), *loaded).stage, ShippingSave::Saved);
        QCOMPARE(fileBytes(dir.filePath("shipping.cfg")), QByteArray("Buyer pays.\r\nCash only."));
    }

    void missingOrUnreadableGivesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!loadShippingText(dir.path()).has_value());
        QVERIFY(!loadShippingText(dir.filePath("no such folder")).has_value());
        // A folder of that name exists as a path but cannot be read as a file, and gives nothing
        // as well.
        QVERIFY(QDir(dir.path()).mkdir("shipping.cfg"));
        QVERIFY(!loadShippingText(dir.path()).has_value());
    }

    void saveReplacesALongerFileWhole()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("shipping.cfg"), QByteArray(5000, 'x'));
        QCOMPARE(saveShippingText(dir.path(), QStringLiteral("short")).stage, ShippingSave::Saved);
        QCOMPARE(fileBytes(dir.filePath("shipping.cfg")), QByteArray("short"));
        // Hidden entries are listed too, so a hidden temporary file left behind by the save would
        // be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"shipping.cfg"});
    }

    void saveIntoAnUnwritablePlaceFails()
    {
        // Below a regular file nothing can be created, not even by root.
        QTemporaryDir dir;
        writeBytes(dir.filePath("plain"), "x");
        QCOMPARE(saveShippingText(dir.filePath("plain"), QStringLiteral("text")).stage,
                 ShippingSave::NotCreated);
        QCOMPARE(fileBytes(dir.filePath("plain")), QByteArray("x"));
    }

    void saveOverAFolderFailsAndKeepsIt()
    {
        QTemporaryDir dir;
        // The inner folder keeps shipping.cfg from being empty, and shows afterwards that its
        // contents were not removed.
        QVERIFY(QDir(dir.path()).mkpath("shipping.cfg/inside"));
        QCOMPARE(saveShippingText(dir.path(), QStringLiteral("text")).stage,
                 ShippingSave::NotCreated);
        QVERIFY(QFileInfo(dir.filePath("shipping.cfg/inside")).isDir());
    }
};

QTEST_APPLESS_MAIN(TestShippingFile)
#include "test_shipping_file.moc"
