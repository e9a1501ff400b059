// The WebDAV transfer and the check at the public address, against Apache with mod_dav over TLS
// on 127.0.0.1.
#include "core/common/PictureLimits.h"
#include "modules/upload/PublicCheck.h"
#include "modules/upload/WebDavTransfer.h"
#include "tests/TestFiles.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/upload/LocalDavServer.h"
#include "tests/upload/ScriptedServer.h"
#include "tests/upload/StepOutcomeOf.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Gives 200,004 bytes: the four-byte start of a JPEG file, then 200,000 times the fill character.
// Two photos with different fills have the same length and start but different contents, which the
// test for other bytes relies on.
QByteArray photoBytes(char fill = 'p')
{
    return QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(200'000, fill);
}

} // namespace

class TestWebDavUpload : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, so all tests share one server and its files; each test therefore uploads under a
    // file name of its own. When the server does not run, QVERIFY2 fails here and Qt Test skips
    // the test functions.
    void initTestCase()
    {
        LocalNetworkOnly::install();
        m_server = std::make_unique<LocalDavServer>();
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
    }
    // Qt Test calls this before each data row too, so the row that withdraws trust in the
    // certificate does not affect the ones after it.
    void init() { m_server->trustAuthority(); }
    void cleanupTestCase() { m_server.reset(); }

    void putsIntoNewFoldersAndTheFileShowsPublicly()
    {
        WebDavTransfer transfer(m_server->davUrl(), "ads/2026", LocalDavServer::user,
                                LocalDavServer::password);
        // The spy has to be attached before start(), or progress sent early in the transfer would
        // go uncounted.
        QSignalSpy progress(&transfer, &PhotoTransfer::progress);
        const QByteArray bytes = photoBytes();
        transfer.start("abc.jpg", bytes);
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QCOMPARE(fileBytes(m_server->filePath("ads/2026/abc.jpg")), bytes);
        QVERIFY(!progress.isEmpty());
        // The last progress report must have reached the whole photo, 200,004 bytes, and not
        // stopped at an earlier block.
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(bytes.size()));

        // Into the folder that is there now, and over the same name.
        transfer.start("abc.jpg", bytes);
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);

        PublicCheck check(PictureLimits{});
        check.start(m_server->publicUrl("ads/2026/abc.jpg"), bytes);
        const auto checked = outcomeOf(check);
        QVERIFY(checked);
        QVERIFY2(checked->end == StepOutcome::End::Done, qPrintable(checked->reason));

        // The same transfer object now does its third job. Each one begins only after outcomeOf()
        // has returned the end of the one before.
        transfer.remove("abc.jpg");
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);
        QVERIFY(!QFile::exists(m_server->filePath("ads/2026/abc.jpg")));
    }

    // Each row spoils one thing and leaves the other two right, so the reason can come only from
    // that: the password, the path or the trust in the certificate.
    void failuresAreSaid_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password")
            << "wrong"
            << "dav" << true << "The server did not accept the user name or password for";
        QTest::newRow("no DAV there: 405")
            << LocalDavServer::password << "pub" << true << "The server answered 405 ";
        QTest::newRow("untrusted certificate")
            << LocalDavServer::password << "dav" << false << "The secure connection to ";
    }
    void failuresAreSaid()
    {
        QFETCH(QString, password);
        QFETCH(QString, path);
        QFETCH(bool, trusted);
        QFETCH(QString, reason);
        // Set before the transfer starts, since the connection is judged by the trust in force
        // then. init() restores it for the next row.
        m_server->trustAuthority(trusted);
        QUrl server = m_server->davUrl();
        // Only the path is replaced; the scheme, host and port stay those of the running server.
        server.setPath("/" + path);
        WebDavTransfer transfer(server, "", LocalDavServer::user, password);
        transfer.start("refused.jpg", photoBytes());
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QCOMPARE(outcome->end, StepOutcome::End::Failed);
        // Only the beginning is compared, because the rows leave out what follows it, such as the
        // server's address.
        QVERIFY2(outcome->reason.startsWith(reason), qPrintable(outcome->reason));
        // The user reads this reason, so the password may not appear in it. In the first row the
        // password is the word "wrong", so the message cannot use that word even in its own
        // wording.
        QVERIFY(!outcome->reason.contains(password));
        QVERIFY(!QFile::exists(m_server->filePath("refused.jpg")));
    }

    // Both rows upload other.jpg. The first asks for a name that was never uploaded and gets 404;
    // the second asks for other.jpg itself but expects different contents.
    void publicAddressMustShowTheSameBytes_data()
    {
        QTest::addColumn<QString>("publicPath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not there") << "elsewhere/same.jpg"
                                   << "does not show the uploaded file: the server answered 404";
        QTest::newRow("other bytes") << "other.jpg"
                                     << "does not show the uploaded file: it sends other bytes";
    }
    void publicAddressMustShowTheSameBytes()
    {
        QFETCH(QString, publicPath);
        QFETCH(QString, reason);
        WebDavTransfer transfer(m_server->davUrl(), "", LocalDavServer::user,
                                LocalDavServer::password);
        transfer.start("other.jpg", photoBytes('o'));
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);

        PublicCheck check(PictureLimits{});
        // The upload was filled with 'o' and the check expects 's'. Both are 200,004 bytes long,
        // so comparing sizes alone would wrongly pass.
        check.start(m_server->publicUrl(publicPath), photoBytes('s'));
        const auto checked = outcomeOf(check);
        QVERIFY(checked);
        QCOMPARE(checked->end, StepOutcome::End::Failed);
        QVERIFY2(checked->reason.contains(reason), qPrintable(checked->reason));
    }

    void publicCheckStopsAtTheSizeLimit()
    {
        WebDavTransfer transfer(m_server->davUrl(), "", LocalDavServer::user,
                                LocalDavServer::password);
        transfer.start("big.jpg", photoBytes());
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);
        PictureLimits limits;
        // This is 131,072 bytes, less than the 200,004 of the photo. The expected bytes match the
        // uploaded ones, so the limit is the only reason left to fail.
        limits.maxBytes = 1024 * 1024 / 8;
        PublicCheck check(limits);
        check.start(m_server->publicUrl("big.jpg"), photoBytes());
        const auto checked = outcomeOf(check);
        QVERIFY(checked);
        QCOMPARE(checked->end, StepOutcome::End::Failed);
        QVERIFY2(checked->reason.contains("sends more than"), qPrintable(checked->reason));
    }

    // A PUT answered with a redirect fails there: neither the photo nor the password goes on to
    // the address the answer names.
    void putRedirectIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("301") << QByteArray("301 Moved Permanently");
        QTest::newRow("307") << QByteArray("307 Temporary Redirect");
        QTest::newRow("308") << QByteArray("308 Permanent Redirect");
    }
    void putRedirectIsNotFollowed()
    {
        QFETCH(QByteArray, status);
        // Created first because its address goes into the other server's Location header. It
        // counts connections, so a followed redirect would show even though it never answers.
        const ScriptedServer elsewhere(ScriptedServer::Answer::Never);
        const ScriptedServer redirecting(
            ScriptedServer::Answer::Fixed,
            "HTTP/1.1 " + status + "\r\nLocation: " + elsewhere.url("dav/x.jpg").toEncoded() +
                "\r\nContent-Length: 0\r\n\r\n");
        WebDavTransfer transfer(redirecting.url("dav"), "", LocalDavServer::user,
                                LocalDavServer::password);
        transfer.start("x.jpg", photoBytes());
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QCOMPARE(outcome->end, StepOutcome::End::Failed);
        // The first three characters of the status are the code, for example "307" from "307
        // Temporary Redirect".
        QVERIFY2(outcome->reason.startsWith("The server answered " + status.left(3)),
                 qPrintable(outcome->reason));
        // Runs the event loop a little longer, so a redirect followed late would still reach the
        // second server before its connections are counted.
        QTest::qWait(200);
        QCOMPARE(elsewhere.connections(), 0);
    }

    // The check of the public address ends, with the reason, whatever the server there does.
    void publicCheckEndsWhateverTheServerDoes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("fixed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("redirect to plain http elsewhere")
            << int(ScriptedServer::Answer::Fixed)
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://10.1.2.3/ads/x.jpg\r\n"
                          "Content-Length: 0\r\n\r\n")
            << "The public address redirects to http://10.1.2.3/ads/x.jpg";
        // Bytes keep arriving here, so a limit on silence alone might never run out; the time
        // limit has to cover the whole check.
        QTest::newRow("a byte now and then")
            << int(ScriptedServer::Answer::Trickle) << QByteArray() << "it took longer than 1 s";
        QTest::newRow("never answers")
            << int(ScriptedServer::Answer::Never) << QByteArray() << "it took longer than 1 s";
    }
    void publicCheckEndsWhateverTheServerDoes()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, fixed);
        QFETCH(QString, reason);
        const ScriptedServer server(ScriptedServer::Answer(answer), fixed);
        PictureLimits limits;
        // The expected reasons say "1 s", so this value and those texts must change together.
        limits.timeout = std::chrono::milliseconds(1000);
        PublicCheck check(limits);
        check.start(server.url("ads/x.jpg"), photoBytes());
        const auto checked = outcomeOf(check);
        QVERIFY(checked);
        QCOMPARE(checked->end, StepOutcome::End::Failed);
        QVERIFY2(checked->reason.contains(reason), qPrintable(checked->reason));
    }

    // Counts the finished signals itself instead of using outcomeOf(), because the end has to
    // arrive inside cancel(), before the event loop runs again.
    void cancelEndsAtOnce()
    {
        WebDavTransfer transfer(m_server->davUrl(), "cancelled", LocalDavServer::user,
                                LocalDavServer::password);
        int ends = 0;
        std::optional<StepOutcome> outcome;
        connect(&transfer, &PhotoTransfer::finished, this, [&](const StepOutcome& end) {
            outcome = end;
            ++ends;
        });
        transfer.start("c.jpg", photoBytes());
        transfer.cancel();
        QCOMPARE(ends, 1);
        QCOMPARE(outcome->end, StepOutcome::End::Cancelled);
        // Gives leftovers of the aborted request time to arrive; none of them may report a second
        // end.
        QTest::qWait(300);
        QCOMPARE(ends, 1);
    }

private:
    std::unique_ptr<LocalDavServer> m_server;
};

// Supplies main() with the application object that the event loop needs. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWebDavUpload)
#include "test_webdav_upload.moc"
