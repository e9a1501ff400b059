/*
 * Clicks the preview window's ViewInBrowser button, then checks the file URL that reaches the
 * desktop and the file behind it: bytes, folder, name, permissions and lifetime. Before each test
 * a file URL handler is installed that records into one shared OpenedUrls, so a click leaves its
 * trace there and starts no real browser. Expected bytes come from running ComposeAd on the
 * fixture's own content, not from a stored sample.
 */
#include "core/compose/AdComposer.h"
#include "tests/AnsweredBoxes.h"
#include "tests/preview/OpenedUrls.h"
#include "tests/preview/PreviewTesting.h"
#include "ui/services/MessageBox.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace {

// A file that cannot be opened gives a marker text instead of an empty array, so the failure shows
// up in the comparison and is not taken for an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Takes the length from size(), so a zero byte inside the ad would not cut the comparison short.
QByteArray bytes(const std::string& ad)
{
    return QByteArray(ad.data(), static_cast<qsizetype>(ad.size()));
}

void clickViewInBrowser(const PreviewWindow& window)
{
    auto* button = window.findChild<QPushButton*>(QStringLiteral("ViewInBrowser"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Mixes CRLF, lone CR and lone LF line ends with multi-byte UTF-8, so newline translation or
// re-encoding on the way to disk would change the bytes compared.
AdContent adWithEverything()
{
    AdContent c = plainAd();
    c.Heading = "Vase \xE2\x80\x93 bleu \xC3\xA9t\xC3\xA9";
    c.HeadColor = 0x0000FF;
    c.Description = "One\r\ntwo\r\n\r\nthree\rfour\nfive";
    c.CenterDescription = true;
    c.DoRubyLane = true;
    return c;
}

} // namespace

// "View in Browser" hands the desktop's browser a file with exactly the ad's bytes; the browser
// is stood in for through QDesktopServices' URL handler.
class TestViewInBrowser : public QObject
{
    Q_OBJECT

private:
    OpenedUrls m_browser;

private slots:
    void init()
    {
        m_browser.urls.clear();
        // The slot is looked up by the name "open" at run time, so renaming it in OpenedUrls would
        // still compile.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
    }

    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void opensAFileWithTheAdsBytes()
    {
        PreviewFixture preview;
        preview.content = adWithEverything();
        preview.window->show();
        clickViewInBrowser(*preview.window);
        QCOMPARE(m_browser.urls.size(), 1);
        const QString path = m_browser.urls.front().toLocalFile();
        const QFileInfo file(path);
        QCOMPARE(file.absolutePath(), QFileInfo(preview.folder.path()).absoluteFilePath());
        QVERIFY2(file.fileName().startsWith("plakaro-preview-") && file.suffix() == "html",
                 qPrintable(path));
        QCOMPARE(fileBytes(path), bytes(ComposeAd(preview.content)));
        // Only the user may read it.
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // The browser gets the ad as the entries are now, even while the preview is still behind.
    void eachUseWritesTheAdAsItIsNow()
    {
        PreviewFixture preview(10s);
        preview.content = plainAd();
        preview.window->show();
        clickViewInBrowser(*preview.window);
        preview.change([](AdContent& c) { c.Description = std::string(300000, 'x'); });
        QVERIFY(preview.window->isBehind());
        clickViewInBrowser(*preview.window);
        QCOMPARE(m_browser.urls.size(), 2);
        QCOMPARE(m_browser.urls[1], m_browser.urls[0]);
        QCOMPARE(fileBytes(m_browser.urls[1].toLocalFile()), bytes(ComposeAd(preview.content)));
    }

    void fileGoesWithTheWindow()
    {
        PreviewFixture preview;
        preview.content = plainAd();
        preview.window->show();
        clickViewInBrowser(*preview.window);
        // value(0) gives an empty URL when nothing was recorded, so the check below fails instead
        // of reading past the list.
        const QString path = m_browser.urls.value(0).toLocalFile();
        QVERIFY(QFile::exists(path));
        // The fixture's folder outlives this reset, so the file's disappearance comes from the
        // window's end and not from the folder being removed.
        preview.window.reset();
        QVERIFY(!QFile::exists(path));
    }

    // The program's end removes the file, however the window ends.
    void fileIsGoneAfterExit()
    {
        PreviewFixture preview;
        QProcess program;
        program.start(QStringLiteral(PREVIEW_EXIT_HELPER), {preview.folder.path()});
        QVERIFY(program.waitForFinished(30000));
        const QString path = QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed();
        // Checked before the file's absence: with no output the path would be empty, and an empty
        // path does not exist either.
        QVERIFY2(path.startsWith(preview.folder.path()), qPrintable(path));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir(preview.folder.path()).isEmpty());
    }

    // A folder that cannot take the file gives the standard error box, and the browser is not
    // asked to open anything.
    void unwritableFolder()
    {
        PreviewFixture preview;
        const QString blocker = preview.folder.filePath("a-file");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        PreviewOptions options;
        // A path below a regular file cannot be created, whatever rights the user running the test
        // has.
        options.browserFolder = blocker + "/below";
        PreviewWindow window([] { return plainAd(); }, runGuarded, options);
        window.show();
        AnsweredBoxes boxes;
        clickViewInBrowser(window);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.front().title, QStringLiteral("Plakaro"));
        QCOMPARE(boxes.shown.front().icon, QMessageBox::Critical);
        QVERIFY2(boxes.shown.front().text.startsWith("The preview could not be written to"),
                 qPrintable(boxes.shown.front().text));
        QVERIFY(m_browser.urls.isEmpty());
    }
};

QTEST_MAIN(TestViewInBrowser)
#include "test_view_in_browser.moc"
