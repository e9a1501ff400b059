// The picture upload's costs, run by hand (see README.md):
//   bench_upload make OUT.jpg          a 24-megapixel photo (6000 x 4000, JPEG quality 92)
//   bench_upload prepare IN OUT        prepares IN once, as an upload does, into OUT
//   bench_upload upload IN RUNS        prepares IN, then uploads it RUNS times to Apache with
//                                      mod_dav over TLS on 127.0.0.1 and fetches it back from its
//                                      public address; prints the median of each
// bench/prepare_vs_convert.sh runs "prepare" against ImageMagick's convert under /usr/bin/time.
#include "core/common/PictureLimits.h"
#include "modules/upload/PhotoPreparer.h"
#include "modules/upload/PublicCheck.h"
#include "modules/upload/WebDavTransfer.h"
#include "tests/upload/LocalDavServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

// Something like a photo: gradients and noise, which JPEG cannot squeeze to nothing.
int makePhoto(const QString& path)
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(0.5, QColor(200, 180, 120));
    gradient.setColorAt(1, QColor(40, 120, 40));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QRandomGenerator noise(24);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(noise.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                           std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return image.save(path, "JPEG", 92) ? 0 : 1;
}

int prepare(const QString& in, const QString& out)
{
    const PreparedPhoto photo = preparePhoto(in);
    QFile file(out);
    return file.open(QIODevice::WriteOnly) && file.write(photo.bytes) == photo.bytes.size() ? 0 : 1;
}

template <typename Step> bool waitFor(Step& step)
{
    QEventLoop loop;
    bool done = false;
    const auto connection =
        QObject::connect(&step, &Step::finished, &loop, [&](const StepOutcome& outcome) {
            done = outcome.end == StepOutcome::End::Done;
            if (!done)
                std::fprintf(stderr, "%s\n", qPrintable(outcome.reason));
            loop.quit();
        });
    loop.exec();
    QObject::disconnect(connection);
    return done;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int upload(const QString& in, int runs)
{
    const PreparedPhoto photo = preparePhoto(in);
    LocalDavServer server;
    if (!server.running()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    server.trustAuthority();
    QList<double> puts, checks;
    for (int run = 0; run < runs; ++run) {
        WebDavTransfer transfer(server.davUrl(), "bench", LocalDavServer::user,
                                LocalDavServer::password);
        QElapsedTimer clock;
        clock.start();
        transfer.start(photo.fileName, photo.bytes);
        if (!waitFor(transfer))
            return 1;
        puts << clock.nsecsElapsed() / 1e6;
        PublicCheck check(PictureLimits{});
        clock.restart();
        check.start(server.publicUrl("bench/" + photo.fileName), photo.bytes);
        if (!waitFor(check))
            return 1;
        checks << clock.nsecsElapsed() / 1e6;
    }
    std::printf("%lld bytes; median of %d runs: upload (TLS connection, PUT) %.1f ms, check "
                "(TLS connection, GET, compare) %.1f ms\n",
                qint64(photo.bytes.size()), runs, median(puts), median(checks));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == "make")
        return makePhoto(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == "prepare")
        return prepare(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == "upload")
        return upload(arguments[2], arguments[3].toInt());
    std::fprintf(stderr, "usage: bench_upload make OUT | prepare IN OUT | upload IN RUNS\n");
    return 2;
}
