#include "MainFormTesting.h"
#include "ui/About.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

// The window's pictures on a screen of twice the usual density: each is drawn from its 2x bitmap,
// pixel for pixel, so it stays crisp. And making and showing the window never loads Qt's SVG code,
// which would cost start-up time.
class TestPicturesOnScreen : public QObject
{
    Q_OBJECT

private:
    static QImage pixels(const QPixmap& pixmap)
    {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Read with the decoder named outright, as the program does: QImage(path) would load every
    // image plugin, the SVG one included, and spoil the check below.
    static QImage bitmap(const QString& path)
    {
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void sidePictureComesFromItsDoubleSizeBitmap()
    {
        TMainForm form;
        for (const char* name : {"Image1", "Image2", "Image3"}) {
            const QPixmap picture = control<QLabel>(form, name)->pixmap();
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            QCOMPARE(picture.size(), QSize(360, 600));
            QCOMPARE(pixels(picture), bitmap(":/pictures/side@2x.ppm"));
        }
    }

    void buttonPicturesComeFromTheirDoubleSizeBitmaps_data()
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

    void buttonPicturesComeFromTheirDoubleSizeBitmaps()
    {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        TMainForm form;
        const auto* control = form.findChild<QAbstractButton*>(button);
        QVERIFY2(control, qPrintable(button));
        const QIcon icon = control->icon();
        for (const auto& [mode, suffix] :
             {std::pair{QIcon::Normal, ""}, std::pair{QIcon::Disabled, "-disabled"}}) {
            const QPixmap drawn = icon.pixmap(control->iconSize(), 2.0, mode);
            QCOMPARE(drawn.size(), control->iconSize() * 2);
            QCOMPARE(pixels(drawn),
                     bitmap(QStringLiteral(":/pictures/%1%2@2x.png").arg(picture, suffix)));
        }
    }

    void aboutBoxIconComesFromItsDoubleSizeBitmap()
    {
        TAboutBox box;
        const QPixmap icon = box.findChild<QLabel*>("ProgramIcon")->pixmap();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(pixels(icon), bitmap(":/pictures/coins@2x.png"));
    }

    void showingTheWindowLoadsNoSvgCode()
    {
        TMainForm form;
        form.createAboutBox();
        QVERIFY(showAndActivate(form));
        form.grab();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(loaded.contains("libQt6Widgets"));
        QVERIFY2(!loaded.contains("libQt6Svg"), "Qt's SVG library was loaded");
        QVERIFY2(!loaded.contains("libqsvg"), "an SVG plugin was loaded");
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPicturesOnScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures_on_screen.moc"
