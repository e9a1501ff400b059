// The preview's memory with ten large pictures: ten PNGs of 5000 x 5000 pixels (about 100 KB
// each on the wire, 100 MB each decoded) from a local web server, in one ad, shown in the preview
// until every picture is settled and the ad is painted; then the peak resident memory of the
// process. "off" lifts the decoded-picture budget, as it was before there was one.
//
//   QT_QPA_PLATFORM=offscreen bench_picture_memory [on|off]
#include "core/compose/AdContent.h"
#include "modules/preview/PictureFetcher.h"
#include "modules/preview/PreviewWindow.h"
#include "tests/preview/LocalWebServer.h"
#include "ui/services/ErrorGuard.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <string>

#include <sys/resource.h>

namespace {

QByteArray bigPng()
{
    QImage image(5000, 5000, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x80, 0xd0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool budget = argc < 2 || std::string(argv[1]) != "off";
    const QByteArray png = bigPng();
    const long beforeMb = peakMegabytes();

    LocalWebServer server;
    AdContent content;
    content.Heading = "Ten large pictures";
    std::string description;
    QList<QUrl> addresses;
    for (int i = 0; i < 10; ++i) {
        const QString path = QStringLiteral("/big%1.png").arg(i);
        server.answer(path, LocalWebServer::Response::ok("image/png", png));
        addresses << server.url(path);
        description += "<img src=" + addresses.last().toString().toStdString() + "> ";
    }
    content.Description = description;

    PreviewOptions options;
    options.pictureLimits.timeout = std::chrono::seconds(60);
    if (!budget) {
        options.pictureLimits.maxDecodedPixels = qint64(1) << 50;
        options.pictureLimits.maxDecodedBytes = qint64(1) << 50;
    }
    PreviewWindow window([&] { return content; }, runGuarded, options);
    auto* fetcher = window.findChild<PictureFetcher*>();
    window.show();
    QElapsedTimer clock;
    clock.start();
    const auto allSettled = [&] {
        for (const QUrl& address : addresses) {
            if (fetcher->picture(address).status.state == PictureStatus::State::Loading)
                return false;
        }
        return true;
    };
    while ((!allSettled() || window.isBehind()) && clock.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    window.grab(); // paints the ad, and with it the pixmaps of its pictures
    int whole = 0;
    int scaled = 0;
    int placeholders = 0;
    for (const QUrl& address : addresses) {
        const FetchedPicture picture = fetcher->picture(address);
        if (picture.image.isNull())
            ++placeholders;
        else if (picture.image.width() == 5000)
            ++whole;
        else
            ++scaled;
    }
    std::printf("budget %s: %d whole, %d scaled down, %d placeholders; %.1f s; peak resident "
                "memory %ld MB (%ld MB before the preview opened)\n",
                budget ? "on" : "off", whole, scaled, placeholders, clock.elapsed() / 1000.0,
                peakMegabytes(), beforeMb);
    return 0;
}
