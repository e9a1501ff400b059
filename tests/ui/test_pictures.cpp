#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTest>

// The pictures are compiled into the program's library; these checks catch a picture that is
// missing from the resources, fails to parse, or is drawn at the wrong size.
class TestPictures : public QObject
{
    Q_OBJECT

private:
    static QImage render(const QString& path, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QIcon(path).paint(&painter, QRect(QPoint(0, 0), size));
        return image;
    }

    // The size the picture is drawn for (an SVG's width and height); empty when it cannot be read.
    static QSize drawnSize(const QString& path) { return QImageReader(path).size(); }

    static int paintedPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return count;
    }

private slots:
    void picturesHaveTheirSizeAndArePainted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("coins") << ":/pictures/coins.svg" << QSize(32, 32);
        QTest::newRow("side") << ":/pictures/side.svg" << QSize(180, 300);
        QTest::newRow("cancel") << ":/pictures/cancel.svg" << QSize(18, 18);
        QTest::newRow("cancel-disabled") << ":/pictures/cancel-disabled.svg" << QSize(18, 18);
        for (const char* name : {"back", "next", "finish", "new", "brush", "about"}) {
            for (const QString& suffix : {QString(), QStringLiteral("-disabled")}) {
                const QString file = QLatin1String(name) + suffix;
                QTest::newRow(qPrintable(file))
                    << QStringLiteral(":/pictures/%1.svg").arg(file) << QSize(16, 16);
            }
        }
    }

    void picturesHaveTheirSizeAndArePainted()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(drawnSize(path), size);
        const QImage image = render(path, size);
        const int painted = paintedPixels(image);
        QVERIFY2(painted > image.width() * image.height() / 10, qPrintable(path));
    }

    void disabledVariantsAreGrey_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"back", "next", "cancel", "finish", "new", "brush", "about"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The classic disabled look: only grey and its white emboss, no colour left.
    void disabledVariantsAreGrey()
    {
        QFETCH(QString, name);
        const QString path = QStringLiteral(":/pictures/%1-disabled.svg").arg(name);
        const QImage image = render(path, drawnSize(path));
        QVERIFY2(!image.isNull(), qPrintable(path));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(path).arg(x).arg(y)));
            }
        }
    }

    void windowIconPngMatchesTheIconSize()
    {
        const QImage png(QStringLiteral(":/pictures/coins-32.png"));
        QCOMPARE(png.size(), QSize(32, 32));
        QVERIFY(paintedPixels(png) > 32 * 32 / 3);
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
