#include "LocalNetworkOnly.h"
#include "LocalWebServer.h"
#include "TestPictures.h"
#include "TestTls.h"
#include "modules/preview/PictureFailure.h"
#include "modules/preview/PictureFetcher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSslKey>
#include <QTest>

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
                                     << "timed out";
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
            PictureFetcher::pictureRequest(QUrl("https://pics.example/vase.jpg"), limits);
        QCOMPARE(request.transferTimeout(), 10'000);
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
