#include "ui/services/Pictures.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The pictures are compiled into the program's library as bitmaps at 1x and 2x, rendered from the
// SVG masters in ui/pictures/src. These checks catch a picture that is missing from the resources,
// drawn at the wrong size, or left stale after its master changed.
class TestPictures : public QObject
{
    Q_OBJECT

private:
    // The large opaque side picture is stored as PPM, the others as PNG.
    static QString resource(const QString& name, int scale)
    {
        return QStringLiteral(":/pictures/%1%2.%3")
            .arg(name, scale == 2 ? "@2x" : "", name == "side" ? "ppm" : "png");
    }

    static QImage master(const QString& name, int scale)
    {
        QSvgRenderer renderer(QDir(PLAKARO_PICTURE_MASTERS).filePath(name + ".svg"));
        QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }

    static int paintedPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return count;
    }

    // The largest difference in any channel of any pixel; -1 when the sizes differ.
    static int largestDifference(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return -1;
        const QImage left = a.convertToFormat(QImage::Format_ARGB32);
        const QImage right = b.convertToFormat(QImage::Format_ARGB32);
        int largest = 0;
        for (int y = 0; y < left.height(); ++y) {
            for (int x = 0; x < left.width(); ++x) {
                const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
                for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                    qAlpha(p) - qAlpha(q)})
                    largest = std::max(largest, std::abs(d));
            }
        }
        return largest;
    }

    static QStringList masterNames()
    {
        QStringList names;
        for (const QFileInfo& file :
             QDir(PLAKARO_PICTURE_MASTERS).entryInfoList({QStringLiteral("*.svg")}, QDir::Files))
            names << file.completeBaseName();
        return names;
    }

private slots:
    void picturesHaveTheirSizeAndArePainted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("coins") << "coins" << QSize(32, 32);
        QTest::newRow("side") << "side" << QSize(180, 300);
        QTest::newRow("cancel") << "cancel" << QSize(18, 18);
        QTest::newRow("cancel-disabled") << "cancel-disabled" << QSize(18, 18);
        for (const char* name : {"back", "next", "finish", "new", "brush", "about"}) {
            for (const QString& suffix : {QString(), QStringLiteral("-disabled")}) {
                const QString file = QLatin1String(name) + suffix;
                QTest::newRow(qPrintable(file)) << file << QSize(16, 16);
            }
        }
    }

    void picturesHaveTheirSizeAndArePainted()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        for (const int scale : {1, 2}) {
            const QImage image(resource(name, scale));
            QCOMPARE(image.size(), size * scale);
            QVERIFY2(paintedPixels(image) > image.width() * image.height() / 10,
                     qPrintable(resource(name, scale)));
        }
    }

    void disabledVariantsAreGrey_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"back", "next", "cancel", "finish", "new", "brush", "about"})
            QTest::newRow(name) << QString::fromLatin1(name) + "-disabled";
    }

    // The classic disabled look: only grey and its white emboss, no colour left.
    void disabledVariantsAreGrey()
    {
        QFETCH(QString, name);
        for (const int scale : {1, 2}) {
            const QImage image(resource(name, scale));
            QVERIFY2(!image.isNull(), qPrintable(resource(name, scale)));
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (qAlpha(pixel) == 0)
                        continue;
                    QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                             qPrintable(QStringLiteral("%1 at %2,%3")
                                            .arg(resource(name, scale))
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }

    // A window manager gets the icon at 32 pixels for a title bar and at 64 for a switcher.
    void programIconComesInTwoSizes()
    {
        const QIcon icon = programIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
        for (const int size : {32, 64}) {
            const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(largestDifference(image, QImage(resource("coins", size / 32))), 0);
        }
    }

    // Every master has both bitmaps, and they show what the master draws today (within a few
    // levels, for small differences between versions of the renderer).
    void bitmapsMatchTheirMasters()
    {
        const QStringList names = masterNames();
        QVERIFY2(names.size() >= 16, PLAKARO_PICTURE_MASTERS);
        for (const QString& name : names) {
            for (const int scale : {1, 2}) {
                const QImage bitmap(resource(name, scale));
                QVERIFY2(!bitmap.isNull(), qPrintable(resource(name, scale) + " missing"));
                const int difference = largestDifference(bitmap, master(name, scale));
                QVERIFY2(difference >= 0 && difference <= 8,
                         qPrintable(QStringLiteral("%1 differs from its master by %2: run "
                                                   "scripts/render-pictures")
                                        .arg(resource(name, scale))
                                        .arg(difference)));
            }
        }
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
