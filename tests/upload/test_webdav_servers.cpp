// The same upload against each common WebDAV server, as Debian packages it, started on
// 127.0.0.1 for the row: into folders that are not there yet (each server says so in its own
// way: 409, 404 or 500), again over the same name, seen at the public address, refused with a
// wrong password, and removed. And a server whose 500 is a real fault: the folders are tried
// once, then its answer is said.
#include "core/common/PictureLimits.h"
#include "modules/upload/PublicCheck.h"
#include "modules/upload/WebDavTransfer.h"
#include "tests/TestFiles.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/preview/LocalWebServer.h"
#include "tests/upload/LocalDavServer.h"
#include "tests/upload/StepOutcomeOf.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(DavSoftware)

namespace {

QByteArray photoBytes(char fill)
{
    return QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(300'000, fill);
}

} // namespace

class TestWebDavServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { LocalNetworkOnly::install(); }

    void uploadsIntoAMissingFolder_data()
    {
        QTest::addColumn<DavSoftware>("software");
        for (const DavSoftware software :
             {DavSoftware::Apache, DavSoftware::Nginx, DavSoftware::Lighttpd, DavSoftware::Rclone})
            QTest::newRow(qPrintable(davSoftwareName(software))) << software;
    }
    void uploadsIntoAMissingFolder()
    {
        QFETCH(DavSoftware, software);
        // A server missing on this computer fails its row: scripts/install-deps installs it.
        const LocalDavServer server(LocalDavServer::Transport::Tls, software);
        QVERIFY2(server.running(), qPrintable(server.error()));
        server.trustAuthority();

        WebDavTransfer transfer(server.davUrl(), "ads/2026/may", LocalDavServer::user,
                                LocalDavServer::password);
        const QByteArray first = photoBytes('a');
        transfer.start("photo.jpg", first);
        auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QCOMPARE(fileBytes(server.filePath("ads/2026/may/photo.jpg")), first);

        // Into the folder that is there now, over the same name.
        const QByteArray second = photoBytes('b');
        transfer.start("photo.jpg", second);
        outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QCOMPARE(fileBytes(server.filePath("ads/2026/may/photo.jpg")), second);

        PublicCheck check(PictureLimits{});
        check.start(server.publicUrl("ads/2026/may/photo.jpg"), second);
        const auto checked = outcomeOf(check);
        QVERIFY(checked);
        QVERIFY2(checked->end == StepOutcome::End::Done, qPrintable(checked->reason));
        PublicCheck stale(PictureLimits{});
        stale.start(server.publicUrl("ads/2026/may/photo.jpg"), first);
        const auto staleChecked = outcomeOf(stale);
        QVERIFY(staleChecked);
        QCOMPARE(staleChecked->end, StepOutcome::End::Failed);

        WebDavTransfer intruder(server.davUrl(), "ads/2026/june", LocalDavServer::user,
                                QStringLiteral("wrong"));
        intruder.start("photo.jpg", first);
        const auto refused = outcomeOf(intruder);
        QVERIFY(refused);
        QCOMPARE(refused->end, StepOutcome::End::Failed);
        QVERIFY2(refused->loginRefused, qPrintable(refused->reason));
        QVERIFY(!QFile::exists(server.filePath("ads/2026/june")));

        transfer.remove("photo.jpg");
        outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QVERIFY(!QFile::exists(server.filePath("ads/2026/may/photo.jpg")));
    }

    void aFaultyServerIsTriedOnce()
    {
        LocalWebServer server;
        QVERIFY(server.listening());
        LocalWebServer::Response fault;
        fault.status = 500;
        fault.contentType = "text/plain";
        server.answer("/dav/ads/photo.jpg", fault);
        LocalWebServer::Response there;
        there.status = 405;
        there.contentType = "text/plain";
        server.answer("/dav/ads/", there);

        WebDavTransfer transfer(server.url("/dav"), "ads", LocalDavServer::user,
                                LocalDavServer::password);
        transfer.start("photo.jpg", "small");
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QCOMPARE(outcome->end, StepOutcome::End::Failed);
        QVERIFY2(outcome->reason.startsWith("The server answered 500 ") &&
                     outcome->reason.endsWith("/dav/ads/photo.jpg"),
                 qPrintable(outcome->reason));
        QCOMPARE(server.requestCount("/dav/ads/"), 1);
        QCOMPARE(server.requestCount("/dav/ads/photo.jpg"), 2);
    }
};

QTEST_MAIN(TestWebDavServers)
#include "test_webdav_servers.moc"
