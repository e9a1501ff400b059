// Preparing a photo for the web: turned, scaled, converted to sRGB, and nothing of the original
// file left but its pixels.
#include "core/common/AppError.h"
#include "modules/upload/PhotoPreparer.h"
#include "tests/AnotherUser.h"
#include "tests/TestFiles.h"
#include "tests/upload/TestPhotos.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage decoded(const QByteArray& bytes)
{
    // Bytes that cannot be decoded leave a null image of size 0 x 0, so the size checks of the
    // callers fail on them.
    QImage image;
    image.loadFromData(bytes);
    return image;
}

bool near(QColor seen, QColor wanted, int slack = 12)
{
    // The slack holds for each channel by itself, since JPEG shifts colours a little: with 12, a
    // red of 244 passes for 255 and 242 does not. Alpha is not compared.
    return std::abs(seen.red() - wanted.red()) <= slack &&
           std::abs(seen.green() - wanted.green()) <= slack &&
           std::abs(seen.blue() - wanted.blue()) <= slack;
}

// The JPEG's segments up to the picture data, as their marker bytes (0xE1 = APP1, 0xFE = COM...).
QList<int> jpegMarkers(const QByteArray& bytes)
{
    QList<int> markers;
    // Skips the two bytes of the start marker, which has no length field.
    int at = 2;
    while (at + 4 <= bytes.size() && uchar(bytes[at]) == 0xff) {
        const int marker = uchar(bytes[at + 1]);
        markers.append(marker);
        // After the scan header (0xDA) comes compressed data without a length, so the walk from
        // segment to segment must end here.
        if (marker == 0xda)
            break;
        // The big-endian length counts its own two bytes but not the marker's two: a segment of
        // length 16 moves the position on by 18.
        at += 2 + (uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]));
    }
    return markers;
}

// The PNG's chunk types in order.
QList<QByteArray> pngChunks(const QByteArray& bytes)
{
    QList<QByteArray> chunks;
    // The PNG signature takes the first eight bytes.
    qsizetype at = 8;
    while (at + 8 <= bytes.size()) {
        const quint32 length = quint32(uchar(bytes[at])) << 24 | uchar(bytes[at + 1]) << 16 |
                               uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]);
        chunks.append(bytes.mid(at + 4, 4));
        // The length counts the data alone; 12 more bytes are the length field, the type and the
        // checksum. IHDR with its 13 bytes of data starts at 8, so the next chunk is at 33.
        at += 12 + qsizetype(length);
    }
    return chunks;
}

} // namespace

// Each test writes its own source photo into m_dir, runs preparePhoto() on it and judges the
// bytes, size and name that come back, or the error. The colours are checked on the decoded
// result, and what else the file holds on its raw segments or chunks.
class TestPhotoPreparer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. Replacing m_dir deletes the previous
    // folder, so rows can create files of the same names again.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void phonePhotoLeavesOnlyItsTurnedPixels()
    {
        const QString thumbnail = m_dir->filePath("thumb.jpg");
        // The thumbnail is plain green, a colour the photo itself does not have.
        QVERIFY(saveImage(twoHalves(160, 80, Qt::green, Qt::green), thumbnail, "JPEG"));
        const QString photo = m_dir->filePath("IMG_20260101_home_street_12.jpg");
        QVERIFY(saveImage(twoHalves(400, 200), photo, "JPEG"));
        QVERIFY(addPhoneMetadata(photo, thumbnail));
        // The fixture really carries what must go.
        const QJsonObject before = exifTags(photo);
        QVERIFY(before.contains("GPS:GPSLatitude"));
        QCOMPARE(before.value("IFD0:Orientation").toInt(), 6);
        QVERIFY(before.contains("IFD1:ThumbnailImage"));
        QVERIFY(before.contains("File:Comment"));
        QVERIFY(before.contains("XMP-dc:Creator"));
        QVERIFY(before.contains("IPTC:Keywords"));

        const PreparedPhoto prepared = preparePhoto(photo);

        QVERIFY(prepared.fileName.endsWith(".jpg"));
        writeBytes(m_dir->filePath(prepared.fileName), prepared.bytes);
        const QJsonObject after = exifTags(m_dir->filePath(prepared.fileName));
        // Without tags the loop below would check nothing and pass, so an exiftool failure has to
        // be caught first.
        QVERIFY(!after.isEmpty());
        const QStringList left = after.keys();
        for (const QString& tag : left) {
            // The one key without a group: the path exiftool was given.
            if (tag == "SourceFile")
                continue;
            const QString group = tag.section(':', 0, 0);
            // These groups hold what exiftool says of itself, of the file on disk and of the
            // JPEG's structure, or works out from other tags. "IFD0:Orientation" has the group
            // IFD0 and would fail, as would GPS, XMP and IPTC tags.
            QVERIFY2(group == "ExifTool" || group == "System" || group == "File" ||
                         group == "JFIF" || group == "Composite",
                     qPrintable("left in the file: " + tag));
            // The comment is listed in the group File, which the check above lets through, so it
            // needs one of its own.
            QVERIFY2(tag != "File:Comment", "the comment is left in the file");
        }
        // Only the JPEG's own segments: JFIF, tables, frame, scan. No APP1..APP15, no comment.
        for (int marker : jpegMarkers(prepared.bytes))
            QVERIFY2(marker == 0xe0 || marker == 0xdb || marker == 0xc4 || marker == 0xc0 ||
                         marker == 0xc2 || marker == 0xdd || marker == 0xda,
                     qPrintable(QString("segment 0x%1 in the file").arg(marker, 0, 16)));
        // Searches the raw bytes too, for a part of the original file name and for the creator's
        // name, wherever they might stand.
        QVERIFY(!prepared.bytes.contains("home_street"));
        QVERIFY(!prepared.bytes.contains("Seller"));

        // Orientation 6: what was on the left is now on top.
        const QImage image = decoded(prepared.bytes);
        QCOMPARE(image.size(), QSize(200, 400));
        QCOMPARE(prepared.size, QSize(200, 400));
        // The seam between the halves now lies at y = 200. Both points are 150 pixels away from
        // it, where the blur of JPEG does not reach.
        QVERIFY(near(image.pixelColor(100, 50), Qt::red));
        QVERIFY(near(image.pixelColor(100, 350), Qt::blue));
    }

    void longestSideAtMost1600_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("prepared");
        // The longer side sets the factor: 1600 / 4000 = 0.4, and 3000 x 0.4 = 1200.
        QTest::newRow("landscape 4000 x 3000") << QSize(4000, 3000) << QSize(1600, 1200);
        QTest::newRow("portrait 1200 x 4800") << QSize(1200, 4800) << QSize(400, 1600);
        QTest::newRow("exactly 1600") << QSize(1600, 1600) << QSize(1600, 1600);
        QTest::newRow("small: never enlarged") << QSize(640, 480) << QSize(640, 480);
        // 800 x 1600 / 1601 is about 799.5, so 800 is right only if the shorter side is rounded
        // and not cut off.
        QTest::newRow("one pixel over") << QSize(1601, 800) << QSize(1600, 800);
        // 2 x 1600 / 6400 is 0.5; cut off to 0 it would leave no picture at all.
        QTest::newRow("a thin strip keeps a pixel") << QSize(6400, 2) << QSize(1600, 1);
    }
    void longestSideAtMost1600()
    {
        QFETCH(QSize, original);
        QFETCH(QSize, prepared);
        const QString photo = m_dir->filePath("photo.jpg");
        QVERIFY(saveImage(twoHalves(original.width(), original.height()), photo, "JPEG"));
        const PreparedPhoto result = preparePhoto(photo);
        // The size the result reports and the size of the picture in its bytes must both be the
        // expected one.
        QCOMPARE(result.size, prepared);
        QCOMPARE(decoded(result.bytes).size(), prepared);
    }

    void transparencyKeepsPng()
    {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(QColor(0, 128, 0, 255));
        // One transparent pixel among 60000 has to be enough to keep the PNG format.
        image.setPixelColor(10, 10, QColor(0, 0, 0, 0));
        // The text and the colour space are there to be dropped: the chunks that would carry them
        // are not in the list allowed below.
        image.setText("Description", "private note");
        image.setColorSpace(QColorSpace::SRgb);
        const QString photo = m_dir->filePath("logo.png");
        QVERIFY(saveImage(image, photo, "PNG"));

        const PreparedPhoto prepared = preparePhoto(photo);

        QVERIFY(prepared.fileName.endsWith(".png"));
        const QImage back = decoded(prepared.bytes);
        QCOMPARE(back.pixelColor(10, 10).alpha(), 0);
        // PNG loses nothing, so the colour is compared exactly, without the slack of near().
        QCOMPARE(back.pixelColor(100, 100), QColor(0, 128, 0, 255));
        for (const QByteArray& chunk : pngChunks(prepared.bytes))
            QVERIFY2(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND" || chunk == "pHYs",
                     chunk.constData());
    }

    void opaquePngBecomesJpeg()
    {
        // The format has an alpha channel but each pixel is opaque, so the choice between PNG and
        // JPEG must depend on the pixels, not on the format.
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(QColor(200, 100, 50, 255));
        const QString photo = m_dir->filePath("opaque.png");
        QVERIFY(saveImage(image, photo, "PNG"));
        const PreparedPhoto prepared = preparePhoto(photo);
        QVERIFY(prepared.fileName.endsWith(".jpg"));
        QVERIFY(near(decoded(prepared.bytes).pixelColor(150, 100), QColor(200, 100, 50), 4));
    }

    void colourProfileConvertedToSrgb()
    {
        const QColor stored(60, 160, 90);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(stored);
        image.setColorSpace(QColorSpace::ProPhotoRgb);
        const QString photo = m_dir->filePath("wide-gamut.png");
        QVERIFY(saveImage(image, photo, "PNG"));
        // Makes sure that the source file really carries a profile; without one there would be
        // nothing to convert.
        QVERIFY(pngChunks(fileBytes(photo)).contains("iCCP"));

        const PreparedPhoto prepared = preparePhoto(photo);

        const QColor wanted = QColorSpace(QColorSpace::ProPhotoRgb)
                                  .transformationToColorSpace(QColorSpace::SRgb)
                                  .map(stored);
        const QImage back = decoded(prepared.bytes);
        // The pixels are sRGB by now, and the file must not carry a profile along.
        QVERIFY(!back.colorSpace().isValid());
        // Guards the test itself: the converted colour differs from the stored one by more than 10
        // in some channel, so a photo left unconverted cannot pass the next check with its slack
        // of 4.
        QVERIFY(!near(wanted, stored, 10));
        QVERIFY2(near(back.pixelColor(32, 32), wanted, 4),
                 qPrintable(back.pixelColor(32, 32).name() + " for " + wanted.name()));
    }

    void webpIsRead()
    {
        if (!readablePhotoFormats().contains("webp"))
            QSKIP("Qt's WebP plugin (qt6-image-formats-plugins) is not installed");
        const QString photo = m_dir->filePath("photo.webp");
        QVERIFY(saveImage(twoHalves(2000, 1000), photo, "WEBP"));
        const PreparedPhoto prepared = preparePhoto(photo);
        QCOMPARE(prepared.size, QSize(1600, 800));
        QVERIFY(prepared.fileName.endsWith(".jpg"));
        // After scaling, the red half spans x from 0 to 799. The slack is wider because the
        // picture has gone through two lossy formats, WebP and then JPEG.
        QVERIFY(near(decoded(prepared.bytes).pixelColor(100, 400), Qt::red, 20));
    }

    void nameComesFromContent()
    {
        const QString first = m_dir->filePath("first.jpg");
        const QString copy = m_dir->filePath("copy under another name.jpg");
        const QString other = m_dir->filePath("other.jpg");
        QVERIFY(saveImage(twoHalves(300, 200), first, "JPEG"));
        QVERIFY(QFile::copy(first, copy));
        QVERIFY(saveImage(twoHalves(300, 200, Qt::yellow), other, "JPEG"));

        const PreparedPhoto a = preparePhoto(first);
        // The name is the SHA-256 of the prepared bytes, not of the original file, so it gives
        // nothing away about the source's name.
        QCOMPARE(a.fileName,
                 QString(QCryptographicHash::hash(a.bytes, QCryptographicHash::Sha256).toHex()) +
                     ".jpg");
        // Holds only if preparing the same picture twice gives the same bytes, so nothing that
        // changes between runs may enter the file.
        QCOMPARE(preparePhoto(copy).fileName, a.fileName);
        QCOMPARE(preparePhoto(copy).bytes, a.bytes);
        QVERIFY(preparePhoto(other).fileName != a.fileName);
    }

    // Each of the eight EXIF orientations turns the pixels so that each corner shows the colour
    // a viewer shows there.
    void everyOrientationIsApplied_data()
    {
        // The stored picture has R and G on top, B and Y below. For orientation 6, a quarter
        // clockwise, the bottom left corner moves to the top left and the top left to the top
        // right, which gives "BRYG".
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("corners"); // top left, top right, bottom left, bottom right
        QTest::newRow("1 as stored") << 1 << "RGBY";
        QTest::newRow("2 mirrored") << 2 << "GRYB";
        QTest::newRow("3 half a turn") << 3 << "YBGR";
        QTest::newRow("4 upside down mirrored") << 4 << "BYRG";
        QTest::newRow("5 transposed") << 5 << "RBGY";
        QTest::newRow("6 a quarter clockwise") << 6 << "BRYG";
        QTest::newRow("7 transversed") << 7 << "YGBR";
        QTest::newRow("8 a quarter anticlockwise") << 8 << "GYRB";
    }
    void everyOrientationIsApplied()
    {
        QFETCH(int, orientation);
        QFETCH(QString, corners);
        const QHash<QChar, QColor> colours = {
            {'R', Qt::red}, {'G', Qt::green}, {'B', Qt::blue}, {'Y', Qt::yellow}};
        // Four fields of 100 x 50 pixels, numbered row by row: pixel (150, 20) gives 0 x 2 + 1 =
        // 1, "G", and pixel (20, 70) gives 1 x 2 + 0 = 2, "B".
        QImage stored(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x)
                stored.setPixelColor(x, y,
                                     colours.value(QString("RGBY").at((y / 50) * 2 + x / 100)));
        }
        const QString path = m_dir->filePath("turned.jpg");
        QVERIFY(saveImage(stored, path, "JPEG"));
        QVERIFY(!runExiftool({"-overwrite_original", "-n",
                              "-Orientation=" + QString::number(orientation), path})
                     .isNull());

        const QImage shown = decoded(preparePhoto(path).bytes);
        // Orientations 5 to 8 include a quarter turn, so width and height change places.
        QCOMPARE(shown.size(), orientation >= 5 ? QSize(100, 200) : QSize(200, 100));
        const int right = shown.width() - 10;
        const int bottom = shown.height() - 10;
        // In the same order as the letters in corners, and 10 pixels in from the edges, well away
        // from the seams between the fields.
        const QPoint at[] = {{10, 10}, {right, 10}, {10, bottom}, {right, bottom}};
        // Any two of the four colours differ by 255 in at least one channel, so a slack of 40
        // allows for JPEG's losses without confusing them.
        for (int corner = 0; corner < 4; ++corner)
            QVERIFY2(near(shown.pixelColor(at[corner]), colours.value(corners.at(corner)), 40),
                     qPrintable(QString("corner %1 shows %2")
                                    .arg(corner)
                                    .arg(shown.pixelColor(at[corner]).name())));
    }

    // A prepared photo is a JPEG of quality 85: its luminance table is libjpeg's standard one
    // scaled for that quality.
    void jpegQualityIs85()
    {
        const QString path = m_dir->filePath("plain.png");
        QVERIFY(saveImage(twoHalves(300, 200), path, "PNG"));
        const QByteArray bytes = preparePhoto(path).bytes;
        const int standard[64] = {16,  11,  10,  16,  24, 40, 51,  61,  12,  12,  14,  19,  26,
                                  58,  60,  55,  14,  13, 16, 24,  40,  57,  69,  56,  14,  17,
                                  22,  29,  51,  87,  80, 62, 18,  22,  37,  56,  68,  109, 103,
                                  77,  24,  35,  55,  64, 81, 104, 113, 92,  49,  64,  78,  87,
                                  103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
        QList<int> wanted;
        // For qualities from 50 up libjpeg scales by 200 - 2 x quality, here 30 percent, and
        // rounds: 16 becomes 530 / 100 = 5 and 121 becomes 3680 / 100 = 36.
        for (const int value : standard)
            wanted.append(std::clamp((value * 30 + 50) / 100, 1, 255));
        QList<int> written;
        const qsizetype table = bytes.indexOf(QByteArray("\xff\xdb", 2));
        QVERIFY(table > 0);
        // Two bytes of marker and two of length come before this one, which holds the precision
        // and the table number; the 64 values start right after it, at table + 5.
        QCOMPARE(uchar(bytes[table + 4]), uchar(0)); // 8-bit values, table 0 (luminance)
        for (int i = 0; i < 64; ++i)
            written.append(uchar(bytes[table + 5 + i]));
        // The file stores the table in zigzag order and the array above is in rows. Sorting both
        // compares the values without undoing that order.
        std::sort(wanted.begin(), wanted.end());
        std::sort(written.begin(), written.end());
        QCOMPARE(written, wanted);
    }

    // What is no photo, or no photo of the seller's, is refused with the reason, before anything
    // of it goes anywhere.
    void whatIsNoPhotoIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Only the beginning of the reason, compared with startsWith. Rows that end in a colon
        // leave open how the decoder words the rest.
        QTest::addColumn<QString>("reason");
        const QString foreignLink = "cannot be read: it is a symbolic link, and the link or its "
                                    "target belongs to another user";
        QTest::newRow("missing") << "missing.jpg"
                                 << "cannot be read: there is no such file";
        QTest::newRow("a folder") << "folder.jpg"
                                  << "cannot be read: it is not a regular file";
        QTest::newRow("a named pipe") << "pipe.jpg"
                                      << "cannot be read: it is not a regular file";
        QTest::newRow("text") << "notes.jpg"
                              << "cannot be read: it is not a JPEG, PNG or WebP picture";
        QTest::newRow("a BMP") << "drawing.bmp"
                               << "cannot be read: it is not a JPEG, PNG or WebP picture";
        QTest::newRow("only the head of a JPEG") << "head.jpg"
                                                 << "cannot be read: ";
        QTest::newRow("a JPEG cut at 40 %") << "cut.jpg"
                                            << "is damaged: ";
        QTest::newRow("a JPEG with corrupt data") << "corrupt.jpg"
                                                  << "is damaged: Corrupt JPEG data";
        // At four bytes a pixel, 14000 x 14000 is 784 million bytes, although the file itself is
        // small.
        QTest::newRow("a small progressive JPEG claiming 14000 x 14000")
            << "huge.jpg"
            << "cannot be read: decoding it would take more than 256 MB of memory";
        QTest::newRow("another user's link to a private photo") << "planted.jpg" << foreignLink;
        QTest::newRow("another user's link to /etc/shadow") << "shadow.jpg" << foreignLink;
    }
    void whatIsNoPhotoIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // All files are made for each row, though a row uses just one. "missing.jpg" is the name
        // that is not created.
        QVERIFY(QDir(m_dir->path()).mkdir("folder.jpg"));
        // Nothing ever writes to the pipe, so opening it for reading in the ordinary way would
        // block: it has to be recognised before that.
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir->filePath("pipe.jpg")).constData(), 0600), 0);
        writeBytes(m_dir->filePath("notes.jpg"), "just some text, no picture\n");
        QVERIFY(saveImage(twoHalves(40, 40), m_dir->filePath("drawing.bmp"), "BMP"));
        // Noise compresses badly, so the file is large and a cut at 40 % falls within the picture
        // data.
        QVERIFY(saveImage(noise(800, 600), m_dir->filePath("whole.jpg"), "JPEG"));
        const QByteArray whole = fileBytes(m_dir->filePath("whole.jpg"));
        writeBytes(m_dir->filePath("head.jpg"), whole.left(200));
        writeBytes(m_dir->filePath("cut.jpg"), whole.left(whole.size() * 4 / 10));
        // Takes off the two bytes of the end marker, adds stray bytes where the decoder expects a
        // marker, and closes the file properly again.
        writeBytes(m_dir->filePath("corrupt.jpg"), whole.chopped(2) + "garbage" + "\xff\xd9");
        writeBytes(m_dir->filePath("huge.jpg"), claiming14000(progressiveJpeg(noise(64, 64))));
        plantLink(m_dir->filePath("planted.jpg"), privatePhoto());
        plantLink(m_dir->filePath("shadow.jpg"), "/etc/shadow");

        const QString path = m_dir->filePath(name);
        try {
            preparePhoto(path);
            // Reached only if preparePhoto() returned without throwing, which is a failure for
            // each of these rows.
            QFAIL("no error");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("The photo " + path + " " + reason),
                     qPrintable(error.message()));
        }
    }

private:
    // A photo of the user's own, 0600 in a 0700 folder.
    QString privatePhoto()
    {
        const QString folder = m_dir->filePath("private");
        QDir().mkdir(folder);
        // Set explicitly, because the modes given at creation depend on the umask of whoever runs
        // the tests.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString photo = folder + "/secret.jpg";
        saveImage(twoHalves(64, 64), photo, "JPEG");
        QFile::setPermissions(photo, QFile::ReadOwner | QFile::WriteOwner);
        return photo;
    }

    // A link to TARGET as another user would plant it: owned by them where the tests can give it
    // away (as root), else pointing at a target that is another user's (root's /etc/shadow).
    static void plantLink(const QString& link, const QString& target)
    {
        QVERIFY(QFile::link(target, link));
        // lchown changes the owner of the link itself; chown would follow it and give away the
        // target.
        if (AnotherUser::testsRunAsRoot())
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), AnotherUser::nobody,
                              AnotherUser::nobody),
                     0);
    }

    static QImage noise(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // The fixed seed makes the same picture in each run, with the arithmetic wrapping at 32
        // bits. The upper 24 bits become the colour, as the low bits of such a generator repeat
        // after short periods.
        quint32 seed = 12345;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                seed = seed * 1664525 + 1013904223;
                image.setPixel(x, y, seed >> 8);
            }
        }
        return image;
    }

    static QByteArray progressiveJpeg(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        // A progressive file has the frame marker 0xC2, which claiming14000() looks for; a
        // baseline one would have 0xC0.
        writer.setProgressiveScanWrite(true);
        writer.write(image);
        return bytes;
    }

    // BYTES with the frame header changed to say 14000 x 14000 pixels.
    static QByteArray claiming14000(QByteArray bytes)
    {
        const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc2", 2));
        // Without a progressive frame header the result is empty, and the row that uses it then
        // fails on its reason.
        if (frame < 0)
            return {};
        // Marker, length and precision take five bytes, so the height is at frame + 5 and the
        // width at frame + 7. 14000 is 0x36B0, written high byte first as 0x36 and 0xB0.
        for (const qsizetype at : {frame + 5, frame + 7}) {
            bytes[at] = char(14000 >> 8);
            bytes[at + 1] = char(14000 & 0xff);
        }
        return bytes;
    }

    // Held by pointer so that init() can replace it; the folder is deleted together with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QImage and the image plugins work without a window system, so the tests need no display.
QTEST_GUILESS_MAIN(TestPhotoPreparer)
#include "test_photo_preparer.moc"
