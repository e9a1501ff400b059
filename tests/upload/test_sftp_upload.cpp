// SFTP with libssh against OpenSSH's sshd on 127.0.0.1: the host key checked against
// ~/.ssh/known_hosts (unknown: asked, with its fingerprint, and kept only after Yes; changed:
// refused), the login with the key in ~/.ssh, the folder made, the file written and removed.
#include "modules/upload/SftpTransfer.h"
#include "tests/AnotherUser.h"
#include "tests/TestFiles.h"
#include "tests/upload/LocalSshServer.h"
#include "tests/upload/StepOutcomeOf.h"

#include <QDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

QString knownHosts()
{
    return QDir::home().filePath(".ssh/known_hosts");
}

} // namespace

class TestSftpUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<LocalSshServer>();
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
    }
    void init() { QFile::remove(knownHosts()); }
    void cleanupTestCase() { m_server.reset(); }

    void unknownKeyIsAskedAndKeptAfterYes()
    {
        QStringList questions;
        SftpTransfer transfer(m_server->server(), m_server->folder() + "/ads/2026",
                              m_server->user(), [&](const QString& text) {
                                  questions << text;
                                  return true;
                              });
        const QByteArray bytes(100'000, 's');
        transfer.start("photo.jpg", bytes);
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(m_server->fingerprint()),
                 qPrintable(questions.first()));
        QCOMPARE(fileBytes(m_server->folder() + "/ads/2026/photo.jpg"), bytes);
        QVERIFY(fileBytes(knownHosts())
                    .contains(QStringLiteral("[127.0.0.1]:%1").arg(m_server->port()).toLatin1()));

        // Known now: no question.
        transfer.start("second.jpg", bytes);
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);
        QCOMPARE(questions.size(), 1);
        transfer.remove("second.jpg");
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);
        QVERIFY(!QFile::exists(m_server->folder() + "/ads/2026/second.jpg"));
    }

    void unknownKeyRefusedSendsNothing()
    {
        int questions = 0;
        SftpTransfer transfer(m_server->server(), m_server->folder(), m_server->user(),
                              [&](const QString&) {
                                  ++questions;
                                  return false;
                              });
        transfer.start("refused.jpg", "bytes");
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Cancelled);
        QCOMPARE(questions, 1);
        QVERIFY(!QFile::exists(m_server->folder() + "/refused.jpg"));
        QVERIFY(!fileBytes(knownHosts()).contains("127.0.0.1"));
    }

    void changedKeyIsRefusedWithTheReason()
    {
        writeBytes(knownHosts(), m_server->otherKeyLine().toLatin1());
        int questions = 0;
        SftpTransfer transfer(m_server->server(), m_server->folder(), m_server->user(),
                              [&](const QString&) {
                                  ++questions;
                                  return true;
                              });
        transfer.start("changed.jpg", "bytes");
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QCOMPARE(outcome->end, StepOutcome::End::Failed);
        QVERIFY2(outcome->reason.contains("is not the one in") &&
                     outcome->reason.contains(m_server->fingerprint()),
                 qPrintable(outcome->reason));
        QCOMPARE(questions, 0);
        QVERIFY(!QFile::exists(m_server->folder() + "/changed.jpg"));
        QCOMPARE(fileBytes(knownHosts()), m_server->otherKeyLine().toLatin1());
    }

    void unknownUserIsRefused()
    {
        SftpTransfer transfer(m_server->server(), m_server->folder(), "no-such-user-here",
                              [](const QString&) { return true; });
        transfer.start("nobody.jpg", "bytes");
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QCOMPARE(outcome->end, StepOutcome::End::Failed);
        QVERIFY(outcome->loginRefused);
        QVERIFY2(outcome->reason.contains("did not accept"), qPrintable(outcome->reason));
    }

    // A web host's account: locked into a folder where the home folder is "/", so the
    // server's paths are not this computer's. Folders that are not there yet are made.
    void confinedAccountTakesThePhoto_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << "/upload/ads/2026";
        QTest::newRow("from the home folder") << "upload/ads/2026";
    }
    void confinedAccountTakesThePhoto()
    {
        QFETCH(QString, folder);
        if (!AnotherUser::testsRunAsRoot())
            QSKIP("sshd confines an account only when it runs as root (as in CI)");
        const LocalSshServer server(LocalSshServer::Account::Confined);
        QVERIFY2(server.running(), qPrintable(server.error()));
        SftpTransfer transfer(server.server(), folder, server.user(),
                              [](const QString&) { return true; });
        const QByteArray bytes(100'000, 'c');
        transfer.start("photo.jpg", bytes);
        const auto outcome = outcomeOf(transfer);
        QVERIFY(outcome);
        QVERIFY2(outcome->end == StepOutcome::End::Done, qPrintable(outcome->reason));
        QCOMPARE(fileBytes(server.localPath("/upload/ads/2026/photo.jpg")), bytes);

        transfer.remove("photo.jpg");
        QCOMPARE(outcomeOf(transfer)->end, StepOutcome::End::Done);
        QVERIFY(!QFile::exists(server.localPath("/upload/ads/2026/photo.jpg")));
    }

private:
    std::unique_ptr<LocalSshServer> m_server;
};

QTEST_GUILESS_MAIN(TestSftpUpload)
#include "test_sftp_upload.moc"
