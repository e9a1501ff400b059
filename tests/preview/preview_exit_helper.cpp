// A program that opens the preview, uses "View in Browser" and ends, as the user's program does.
// It prints the path of the file the browser was given, and exits with 0 only when that file
// held the ad's bytes while the program ran and was gone once its event loop ended.
#include "core/compose/AdComposer.h"
#include "modules/preview/PreviewWindow.h"
#include "tests/preview/OpenedUrls.h"
#include "ui/services/ErrorGuard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    OpenedUrls browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    AdContent content;
    content.Heading = "Blue vase \xE2\x80\x93 sold as seen";
    content.Description = "Ten inches tall.\r\n\r\nNo chips.";
    PreviewOptions options;
    options.browserFolder = QString::fromLocal8Bit(argv[1]);
    auto window = std::make_unique<PreviewWindow>([&] { return content; }, runGuarded, options);
    window->show();

    bool heldTheAd = false;
    QString path;
    QTimer::singleShot(0, &app, [&] {
        window->findChild<QPushButton*>(QStringLiteral("ViewInBrowser"))->click();
        if (browser.urls.size() == 1) {
            path = browser.urls.front().toLocalFile();
            const std::string ad = ComposeAd(content);
            heldTheAd = fileBytes(path) == QByteArray(ad.data(), qsizetype(ad.size()));
        }
        std::printf("%s\n", qPrintable(path));
        QCoreApplication::quit();
    });
    app.exec();
    const bool goneAtQuit = !path.isEmpty() && !QFile::exists(path);
    return heldTheAd && goneAtQuit ? 0 : 1;
}
