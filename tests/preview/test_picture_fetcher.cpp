#include "modules/preview/PictureFailure.h"
#include "modules/preview/PictureFetcher.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/preview/LocalWebServer.h"
#include "tests/preview/TestPictures.h"
#include "tests/preview/TestTls.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QSslKey>
#include <QTest>
#include <QThread>

#include <future>
#include <thread>

using namespace std::chrono_literals;
using R = LocalWebServer::Response;

namespace {

// Short enough for a test to wait for, long enough for a local answer.
constexpr auto TestTimeout = 400ms;

PictureLimits testLimits()
{
    PictureLimits limits;
    limits.timeout = TestTimeout;
    limits.maxBytes = 1000;
    return limits;
}

bool settled(const PictureFetcher& fetcher, const QUrl& address)
{
    return fetcher.picture(address).status.state != PictureStatus::State::Loading;
}

QString described(const FetchedPicture& picture)
{
    switch (picture.status.state) {
    case PictureStatus::State::Loaded:
        return QStringLiteral("loaded %1x%2")
            .arg(picture.image.width())
            .arg(picture.image.height());
    case PictureStatus::State::Failed:
        return picture.status.reason;
    case PictureStatus::State::Loading:
        break;
    }
    return QStringLiteral("loading");
}

} // namespace

class TestPictureFetcher : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalWebServer> m_server;

private slots:
    void initTestCase()
    {
        LocalNetworkOnly::install();
        trustTestCertificate();
        m_server = std::make_unique<LocalWebServer>();
        QVERIFY(m_server->listening());
        m_server->answer("/picture.png", R::ok("image/png", pngBytes(40, 30)));
        m_server->answer("/html", R::ok("text/html", "<html><body>Sold out</body></html>"));
        m_server->answer("/webp", R::ok("image/webp", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16)));
        m_server->answer("/slow.png", R::ok("image/png", pngBytes(4, 4)).heldBack());
        m_server->answer("/announced-big.png", R::ok("image/png", QByteArray(2000, 'x')));
        m_server->answer("/unannounced-big.png",
                         R::ok("image/png", QByteArray(200000, 'x')).withoutLength());
        m_server->answer("/moved.png", R::redirect("/picture.png"));
    }

    // Each address settles with the picture or a reason a seller can read.
    void settles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::newRow("picture") << "/picture.png"
                                 << "loaded 40x30";
        QTest::newRow("missing") << "/missing.png"
                                 << "not found (404)";
        QTest::newRow("slow answer") << "/slow.png"
                                     << "took longer than 400 ms";
        QTest::newRow("web page") << "/html"
                                  << "not an image";
        QTest::newRow("picture format without a reader")
            << "/webp"
            << "a picture the preview cannot show (image/webp)";
        QTest::newRow("announced too large") << "/announced-big.png"
                                             << "larger than 1000 bytes";
        QTest::newRow("too large as it comes") << "/unannounced-big.png"
                                               << "larger than 1000 bytes";
        QTest::newRow("redirect within http") << "/moved.png"
                                              << "loaded 40x30";
    }

    void settles()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        PictureFetcher fetcher(testLimits());
        const QUrl address = m_server->url(path);
        fetcher.fetch(address);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, address), 5000);
        QCOMPARE(described(fetcher.picture(address)), result);
    }

    // A server that sends a byte now and then never goes idle; the picture is still given up
    // once the whole fetch has taken the time, and the picture queued behind it gets its turn.
    void wholeFetchIsTimed()
    {
        LocalWebServer server;
        server.answer("/trickle.png", R::ok("image/png", pngBytes(40, 30)).trickled(20));
        server.answer("/next.png", R::ok("image/png", pngBytes(5, 5)));
        PictureLimits limits = testLimits();
        limits.maxParallel = 1;
        PictureFetcher fetcher(limits);
        const QUrl trickle = server.url("/trickle.png");
        const QUrl next = server.url("/next.png");
        fetcher.fetch(trickle);
        fetcher.fetch(next);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, trickle) && settled(fetcher, next), 5000);
        QCOMPARE(described(fetcher.picture(trickle)), QStringLiteral("took longer than 400 ms"));
        QVERIFY(fetcher.picture(trickle).passingFailure);
        QCOMPARE(described(fetcher.picture(next)), QStringLiteral("loaded 5x5"));
        QVERIFY(server.bodyBytesSent("/trickle.png") < pngBytes(40, 30).size());
        QCOMPARE(fetcher.transfersRunning(), 0);
    }

    // A body far over the limit is not read in whole, even while the window's thread is busy
    // elsewhere (Qt reads on a thread of its own): the server, on a thread of its own too, is
    // stopped soon after the limit. The length is not announced, so only reading can tell.
    void longBodyIsNotReadWhole()
    {
        const qint64 huge = 256LL * 1024 * 1024;
        std::promise<QUrl> address;
        QEventLoop* serverLoop = nullptr;
        std::promise<QEventLoop*> loopReady;
        qint64 sent = 0;
        std::thread serverThread([&] {
            QEventLoop loop;
            LocalWebServer server;
            server.answer("/endless.png", R::streamed(huge).withoutLength());
            loopReady.set_value(&loop);
            address.set_value(server.url("/endless.png"));
            loop.exec();
            sent = server.bodyBytesSent("/endless.png");
        });
        serverLoop = loopReady.get_future().get();
        const QUrl url = address.get_future().get();

        PictureLimits limits = testLimits();
        limits.maxBytes = 1024 * 1024;
        limits.timeout = 30s;
        PictureFetcher fetcher(limits);
        fetcher.fetch(url);
        QTest::qWait(50);
        // The window's thread busy (a large ad being laid out, say) while the body streams in.
        QThread::sleep(2);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, url), 20000);
        QMetaObject::invokeMethod(serverLoop, &QEventLoop::quit, Qt::QueuedConnection);
        serverThread.join();

        QCOMPARE(described(fetcher.picture(url)), QStringLiteral("larger than 1 MB"));
        // What the system's socket buffers hold comes on top of the limit; the rest was never
        // sent.
        QVERIFY2(sent < 64LL * 1024 * 1024, qPrintable(QString::number(sent)));
    }

    // The decoded pictures share one budget: a picture that fits is whole, the next is scaled
    // to the room left, and one past it is a placeholder that says why; each keeps its own
    // width for the listing check. Letting the pictures go gives all the room back.
    void decodedPicturesShareABudget_data()
    {
        QTest::addColumn<qint64>("maxPixels");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QSize>("second");
        const qint64 plenty = 1LL << 40;
        QTest::newRow("pixels") << qint64(10000) << plenty << QSize(60, 60);
        // Image and pixmap, four bytes a pixel each: room for 6400 + 2500 pixels.
        QTest::newRow("bytes") << plenty << qint64(8 * 8900) << QSize(50, 50);
    }

    void decodedPicturesShareABudget()
    {
        QFETCH(qint64, maxPixels);
        QFETCH(qint64, maxBytes);
        QFETCH(QSize, second);
        LocalWebServer server;
        PictureLimits limits = testLimits();
        limits.maxBytes = 1024 * 1024;
        limits.maxParallel = 1; // one after the other, so the order is known
        limits.maxDecodedPixels = maxPixels;
        limits.maxDecodedBytes = maxBytes;
        PictureFetcher fetcher(limits);
        QList<QUrl> addresses;
        for (const char* path : {"/first.png", "/second.png", "/third.png"}) {
            server.answer(path, R::ok("image/png", pngBytes(80, 80)));
            addresses << server.url(path);
            fetcher.fetch(addresses.last());
            QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, addresses.last()), 5000);
        }
        const FetchedPicture whole = fetcher.picture(addresses[0]);
        const FetchedPicture scaled = fetcher.picture(addresses[1]);
        const FetchedPicture none = fetcher.picture(addresses[2]);
        QCOMPARE(whole.image.size(), QSize(80, 80));
        QCOMPARE(scaled.image.size(), second);
        QVERIFY(none.image.isNull());
        QVERIFY2(none.notShown.startsWith("not shown: 80 × 80 pixels, more than the preview has "
                                          "room for"),
                 qPrintable(none.notShown));
        for (const FetchedPicture& picture : {whole, scaled, none})
            QCOMPARE(picture.status.width, 80);
        QCOMPARE(fetcher.decodedPixels(), 6400 + second.width() * second.height());

        fetcher.releasePictures();
        QCOMPARE(fetcher.decodedPixels(), 0);
        QVERIFY(!settled(fetcher, addresses[0]));
        fetcher.fetch(addresses[2]);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, addresses[2]), 5000);
        QCOMPARE(fetcher.picture(addresses[2]).image.size(), QSize(80, 80));
        QCOMPARE(server.requestCount("/third.png"), 2);
    }

    // Anything but http and https fails at once, and nothing is asked of any server.
    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///home/anna/vase.jpg";
        QTest::newRow("Windows path") << "C:\\Pictures\\vase.jpg";
        QTest::newRow("bare name") << "vase.jpg";
        QTest::newRow("ftp") << "ftp://127.0.0.1/vase.jpg";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
    }

    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, address);
        PictureFetcher fetcher(testLimits());
        QSignalSpy settledSpy(&fetcher, &PictureFetcher::pictureSettled);
        const int requestsBefore = m_server->totalRequests();
        fetcher.fetch(QUrl(address));
        QCOMPARE(described(fetcher.picture(QUrl(address))), QStringLiteral("not a web address"));
        QCOMPARE(settledSpy.size(), 1);
        QCOMPARE(fetcher.transfersRunning(), 0);
        QCOMPARE(m_server->totalRequests(), requestsBefore);
    }

    // The test's network guard stands in for a computer without a network.
    void noNetwork()
    {
        PictureFetcher fetcher(testLimits());
        const QUrl address(QStringLiteral("http://counter.plakaro.example/box.gif"));
        fetcher.fetch(address);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, address), 5000);
        QCOMPARE(described(fetcher.picture(address)), QStringLiteral("no network"));
    }

    // A browser follows no redirect from https to http, and neither does the preview: the plain
    // server is never asked. The same https server's own picture loads, so the refusal is about
    // the redirect, not the secure connection.
    void httpsToHttpRedirectIsNotFollowed()
    {
        const QSslConfiguration tls = testServerTls();
        LocalWebServer secure(&tls);
        QVERIFY(secure.listening());
        secure.answer("/picture.png", R::ok("image/png", pngBytes(20, 10)));
        secure.answer("/to-http.png", R::redirect(m_server->url("/plain-target.png").toEncoded()));
        m_server->answer("/plain-target.png", R::ok("image/png", pngBytes(20, 10)));

        PictureFetcher fetcher(testLimits());
        fetcher.fetch(secure.url("/picture.png"));
        fetcher.fetch(secure.url("/to-http.png"));
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, secure.url("/picture.png")) &&
                                     settled(fetcher, secure.url("/to-http.png")),
                                 5000);
        QCOMPARE(described(fetcher.picture(secure.url("/picture.png"))),
                 QStringLiteral("loaded 20x10"));
        QCOMPARE(described(fetcher.picture(secure.url("/to-http.png"))),
                 QStringLiteral("redirected from https to http, not followed"));
        QCOMPARE(secure.requestCount("/to-http.png"), 1);
        QCOMPARE(m_server->requestCount("/plain-target.png"), 0);
    }

    // Each address is fetched once a run, whatever came back; only failures that may pass are
    // tried again, and only once forgotten.
    void eachAddressOnce()
    {
        LocalWebServer server;
        server.answer("/picture.png", R::ok("image/png", pngBytes(5, 5)));
        server.answer("/slow.png", R::ok("image/png", pngBytes(4, 4)).heldBack());
        PictureFetcher fetcher(testLimits());
        const QList<QUrl> addresses = {server.url("/picture.png"), server.url("/missing.png"),
                                       server.url("/slow.png")};
        for (int round = 0; round < 2; ++round) {
            for (const QUrl& address : addresses)
                fetcher.fetch(address);
            QTRY_VERIFY_WITH_TIMEOUT(
                std::all_of(addresses.begin(), addresses.end(),
                            [&](const QUrl& a) { return settled(fetcher, a); }),
                5000);
        }
        for (const char* path : {"/picture.png", "/missing.png", "/slow.png"})
            QCOMPARE(server.requestCount(path), 1);

        fetcher.forgetPassingFailures();
        for (const QUrl& address : addresses)
            fetcher.fetch(address);
        QTRY_VERIFY_WITH_TIMEOUT(settled(fetcher, server.url("/slow.png")), 5000);
        QCOMPARE(server.requestCount("/slow.png"), 2);
        QCOMPARE(server.requestCount("/missing.png"), 1);
        QCOMPARE(server.requestCount("/picture.png"), 1);
    }

    void atMostFourAtOnce()
    {
        LocalWebServer server;
        QList<QUrl> addresses;
        for (int i = 0; i < 7; ++i) {
            const QString path = QStringLiteral("/held%1.png").arg(i);
            server.answer(path, R::ok("image/png", pngBytes(3, 3)).heldBack());
            addresses << server.url(path);
        }
        PictureLimits limits;
        PictureFetcher fetcher(limits);
        for (const QUrl& address : addresses)
            fetcher.fetch(address);
        QTRY_COMPARE_WITH_TIMEOUT(server.totalRequests(), 4, 5000);
        QCOMPARE(fetcher.transfersRunning(), 4);
        // The rest go as the first ones end.
        QDeadlineTimer deadline(5000);
        while ((server.totalRequests() < addresses.size() || fetcher.transfersRunning() > 0) &&
               !deadline.hasExpired()) {
            server.release();
            QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(addresses.begin(), addresses.end(),
                                             [&](const QUrl& a) { return settled(fetcher, a); }),
                                 5000);
        QCOMPARE(server.mostRequestsAtOnce(), 4);
        for (const QUrl& address : addresses)
            QCOMPARE(described(fetcher.picture(address)), QStringLiteral("loaded 3x3"));
    }

    // The limits the program runs with, as its requests carry them.
    void requestsCarryTheLimits()
    {
        const PictureLimits limits;
        QCOMPARE(limits.timeout, 10'000ms);
        QCOMPARE(limits.maxBytes, 20 * 1024 * 1024);
        QCOMPARE(limits.maxParallel, 4);
        const QNetworkRequest request =
            PictureFetcher::pictureRequest(QUrl("https://pics.example/vase.jpg"));
        // No idle timer of Qt's: the fetcher times the whole transfer (wholeFetchIsTimed).
        QCOMPARE(request.transferTimeout(), 0);
        QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                 int(QNetworkRequest::NoLessSafeRedirectPolicy));
    }

    void failureReasons_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("passing");
        QTest::newRow("404") << int(QNetworkReply::ContentNotFoundError) << 404 << true
                             << "not found (404)" << false;
        QTest::newRow("410") << int(QNetworkReply::ContentNotFoundError) << 410 << true
                             << "not found (410)" << false;
        QTest::newRow("403") << int(QNetworkReply::ContentAccessDenied) << 403 << true
                             << "not allowed (403)" << false;
        QTest::newRow("503") << int(QNetworkReply::ServiceUnavailableError) << 503 << true
                             << "server error (503)" << true;
        QTest::newRow("timeout") << int(QNetworkReply::OperationCanceledError) << 0 << true
                                 << "timed out" << true;
        QTest::newRow("unknown server online")
            << int(QNetworkReply::HostNotFoundError) << 0 << true << "server not found" << true;
        QTest::newRow("unknown server offline")
            << int(QNetworkReply::HostNotFoundError) << 0 << false << "no network" << true;
        QTest::newRow("proxy unreachable")
            << int(QNetworkReply::ProxyConnectionRefusedError) << 0 << true << "no network" << true;
        QTest::newRow("insecure redirect")
            << int(QNetworkReply::InsecureRedirectError) << 0 << true
            << "redirected from https to http, not followed" << false;
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << 0 << true
                                 << "connection refused" << true;
    }

    void failureReasons()
    {
        QFETCH(int, error);
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, reason);
        QFETCH(bool, passing);
        const PictureFailure failure =
            pictureFailure(QNetworkReply::NetworkError(error), status, online);
        QCOMPARE(failure.reason, reason);
        QCOMPARE(failure.passing, passing);
    }
};

QTEST_MAIN(TestPictureFetcher)
#include "test_picture_fetcher.moc"
