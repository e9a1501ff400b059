/*
 * Checks the main window's and about box's pictures by comparing what the widgets hold with the
 * bitmap files themselves, both converted to one pixel format. The density is a compile-time
 * constant, so one executable covers one density: main() sets Qt's scale factor from it, and the
 * tests derive expected sizes and file names from it. The last test reads the process's memory
 * map, which also shows libraries loaded by earlier tests, so the helpers here must not load SVG
 * code either.
 */
#include "tests/ui/MainFormTesting.h"
#include "ui/dialogs/About.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

// The window's pictures on a screen of the usual density (SCREEN_SCALE 1) or twice it (2): each
// is drawn from its bitmap for that density (NAME.png or NAME@2x.png), pixel for pixel, so it
// stays crisp. And making and showing the window never loads Qt's SVG code, which would cost
// start-up time.
class TestPicturesOnScreen : public QObject
{
    Q_OBJECT

private:
    static constexpr int scale = SCREEN_SCALE;

    // QImage equality also compares the format, so both sides of a comparison go through ARGB32;
    // otherwise equal colours stored differently would count as different.
    static QImage pixels(const QPixmap& pixmap)
    {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // NAME.EXT for this density, read with the decoder named outright, as the program does:
    // QImage(path) would load every image plugin, the SVG one included, and spoil the check below.
    static QImage bitmap(const QString& name, const char* extension = "png")
    {
        const QString path = QStringLiteral(":/pictures/%1%2.%3")
                                 .arg(name, scale == 2 ? "@2x" : "", QLatin1String(extension));
        QImageReader reader(path, extension);
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // Stops the whole run, since a null image here would compare equal to the null image of an
        // empty pixmap and let a missing picture pass.
        if (image.isNull())
            qFatal("cannot read %s", qPrintable(path));
        return image.convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    // When this fails, Qt Test skips the other tests, whose expected sizes all assume this ratio.
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), qreal(scale)); }

    void sidePictureComesFromItsBitmap()
    {
        TMainForm form;
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            const QPixmap picture = control<QLabel>(form, name)->pixmap();
            QCOMPARE(picture.devicePixelRatio(), qreal(scale));
            // 180x300 at scale 1, 360x600 at scale 2.
            QCOMPARE(picture.size(), QSize(180, 300) * scale);
            QCOMPARE(pixels(picture), bitmap("side", "ppm"));
        }
    }

    void buttonPicturesComeFromTheirBitmaps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Back") << "BitBtn5"
                              << "back";
        QTest::newRow("Next") << "BitBtn6"
                              << "next";
        QTest::newRow("Cancel") << "BitBtn7"
                                << "cancel";
        QTest::newRow("Finish") << "BitBtn20"
                                << "finish";
        QTest::newRow("New") << "BitBtn27"
                             << "new";
        QTest::newRow("colour") << "SpeedButton1"
                                << "brush";
        QTest::newRow("About") << "SpeedButton4"
                               << "about";
    }

    void buttonPicturesComeFromTheirBitmaps()
    {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        TMainForm form;
        const auto* control = form.findChild<QAbstractButton*>(button);
        QVERIFY2(control, qPrintable(button));
        const QIcon icon = control->icon();
        // The disabled look must come from its own file: for an icon without one, QIcon would
        // generate a greyed picture, which would not match.
        for (const auto& [mode, suffix] :
             {std::pair{QIcon::Normal, ""}, std::pair{QIcon::Disabled, "-disabled"}}) {
            const QPixmap drawn = icon.pixmap(control->iconSize(), scale, mode);
            // QIcon does not enlarge a bitmap, so an icon lacking its @2x file comes back too
            // small and fails here.
            QCOMPARE(drawn.size(), control->iconSize() * scale);
            QCOMPARE(pixels(drawn), bitmap(picture + suffix));
        }
    }

    void aboutBoxIconComesFromItsBitmap()
    {
        TAboutBox box;
        const QPixmap icon = box.findChild<QLabel*>("ProgramIcon")->pixmap();
        QCOMPARE(icon.size(), QSize(32, 32) * scale);
        QCOMPARE(pixels(icon), bitmap("coins"));
    }

    void showingTheWindowLoadsNoSvgCode()
    {
        TMainForm form;
        form.createAboutBox();
        QVERIFY(showAndActivate(form));
        // Renders the window into a pixmap, so the pictures on show are drawn before the libraries
        // are listed.
        form.grab();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        // Proves that the map names Qt's shared libraries; without this, the two absence checks
        // below could pass on an empty or unsuitable listing.
        QVERIFY(loaded.contains("libQt6Widgets"));
        QVERIFY2(!loaded.contains("libQt6Svg"), "Qt's SVG library was loaded");
        QVERIFY2(!loaded.contains("libqsvg"), "an SVG plugin was loaded");
    }
};

int main(int argc, char* argv[])
{
    // Must precede the QApplication, which reads the variable while it is being constructed.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(SCREEN_SCALE));
    QApplication app(argc, argv);
    TestPicturesOnScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures_on_screen.moc"
