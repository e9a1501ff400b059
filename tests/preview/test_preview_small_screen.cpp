// The preview on a laptop's screen (1280 × 800, the offscreen platform given that screen): it
// opens inside the screen wherever the wizard is, keeps a size the seller gave it within the
// screen, and its findings pane shows four findings at the size it opens in.
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/ui/MainFormTesting.h"
#include "ui/mainwindow/PreviewOpener.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>

namespace {

// 1280 × 800, or the size PLAKARO_TEST_SCREEN gives ("1366x768"), for a look under Xvfb
// (QT_QPA_PLATFORM=xcb) with PLAKARO_SCREENSHOTS naming a folder for screenshots.
QSize screenSize()
{
    const QList<QByteArray> size = qgetenv("PLAKARO_TEST_SCREEN").split('x');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(1280, 800);
}

QWidget* openPreview(TMainForm& form)
{
    form.previewOpener()->openPreview();
    QWidget* preview = form.previewOpener()->preview()->widget();
    return QTest::qWaitForWindowExposed(preview) ? preview : nullptr;
}

// The findings rows the pane shows whole, without scrolling.
int rowsShownWhole(QWidget* preview)
{
    auto* pane = preview->findChild<QScrollArea*>(QStringLiteral("Findings"));
    int shown = 0;
    for (QWidget* row : pane->widget()->findChildren<QWidget*>(QStringLiteral("Finding"),
                                                               Qt::FindDirectChildrenOnly)) {
        const QRect place(row->mapTo(pane->viewport(), QPoint()), row->size());
        if (pane->isVisible() && pane->viewport()->rect().contains(place))
            ++shown;
    }
    return shown;
}

// Five findings with long texts, so that each takes two lines or more.
void typeFaultyAd(TMainForm& form)
{
    control<QLineEdit>(form, "Heading")->setText(QStringLiteral("<b>Blue vase <i>hand blown"));
    control<QLineEdit>(form, "Picture")->setText(QStringLiteral("C:/photos/vase-front.jpg"));
    control<QPlainTextEdit>(form, "Description")
        ->setPlainText(QStringLiteral(
            "<script>go()</script> <b onclick=go()>Look</b> "
            "<a "
            "href=http://shop.example/a/long/path/to/the/sellers/other/items/in/the/shop>shop</a>"
            " <table width=900><tr><td>x</td></tr></table>"));
}

} // namespace

class TestPreviewSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalNetworkOnly::install();
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screenSize());
    }

    // Wherever the wizard stands, the preview's frame lies inside the screen's free area.
    void opensInsideTheScreen_data()
    {
        QTest::addColumn<QPoint>("wizardAt");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("centred") << QPoint((screenSize().width() - 542) / 2,
                                           (screenSize().height() - 346) / 2);
        QTest::newRow("right edge") << QPoint(screenSize().width() - 550, 100);
        QTest::newRow("bottom right")
            << QPoint(screenSize().width() - 542, screenSize().height() - 346);
    }

    void opensInsideTheScreen()
    {
        QFETCH(QPoint, wizardAt);
        QTemporaryDir dir;
        MainFormContext context = withModules();
        context.shippingDirectory = dir.path();
        TMainForm form(context);
        QVERIFY(showAndActivate(form));
        form.move(wizardAt);
        QTRY_COMPARE(form.frameGeometry().topLeft(), wizardAt);
        typeFaultyAd(form);
        QWidget* preview = openPreview(form);
        QVERIFY(preview);
        const QRect room = preview->screen()->availableGeometry();
        QVERIFY2(room.contains(preview->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(preview->frameGeometry().x())
                                .arg(preview->frameGeometry().y())
                                .arg(preview->width())
                                .arg(preview->height())));
        // Beside the wizard where there is room for it.
        if (wizardAt == QPoint(0, 0))
            QVERIFY2(!preview->frameGeometry().intersects(form.frameGeometry()),
                     qPrintable(QStringLiteral("preview %1,%2 %3x%4, wizard %5,%6 %7x%8")
                                    .arg(preview->frameGeometry().x())
                                    .arg(preview->frameGeometry().y())
                                    .arg(preview->frameGeometry().width())
                                    .arg(preview->frameGeometry().height())
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())
                                    .arg(form.frameGeometry().height())));

        // The findings pane shows four findings once the check has them.
        QTRY_VERIFY_WITH_TIMEOUT(rowsShownWhole(preview) >= 4, 10000);
        auto* split = preview->findChild<QSplitter*>(QStringLiteral("PreviewSplit"));
        QVERIFY(split);
        QCOMPARE(split->count(), 2);
        if (qEnvironmentVariableIsSet("PLAKARO_SCREENSHOTS")) {
            // Painting follows on the next turns of the event loop.
            QTest::qWait(500);
            QApplication::primaryScreen()->grabWindow(0).save(
                QString::fromLocal8Bit(qgetenv("PLAKARO_SCREENSHOTS")) + "/small-screen-" +
                QTest::currentDataTag() + ".png");
        }
    }

    // A size the seller gave the preview, larger than the screen or partly off it, is brought
    // back inside the screen when it opens again.
    void sizeGivenIsKeptWithinTheScreen()
    {
        QTemporaryDir dir;
        MainFormContext context = withModules();
        context.shippingDirectory = dir.path();
        TMainForm form(context);
        QVERIFY(showAndActivate(form));
        QWidget* preview = openPreview(form);
        QVERIFY(preview);
        preview->close();
        preview->setGeometry(900, 500, 1500, 1000);
        QVERIFY(openPreview(form));
        const QRect room = preview->screen()->availableGeometry();
        QVERIFY(room.contains(preview->frameGeometry()));
        QCOMPARE(preview->frameGeometry().size(), room.size());

        preview->close();
        preview->setGeometry(1000, 600, 600, 400);
        QVERIFY(openPreview(form));
        QVERIFY(room.contains(preview->frameGeometry()));
        QCOMPARE(preview->size(), QSize(600, 400));
    }
};

// The offscreen platform takes its screens from a file named on its command; it must be set
// before the application starts.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, )"
                                  R"("height": %2, "logicalDpi": 96}]})")
                       .arg(screenSize().width())
                       .arg(screenSize().height())
                       .toUtf8()) <= 0)
        return 1;
    file.close();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestPreviewSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_preview_small_screen.moc"
