#include "tests/upload/LocalSshServer.h"

#include "tests/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

LocalSshServer::LocalSshServer()
{
    const QDir root(m_dir.path());
    const QDir ssh(QDir::home().filePath(".ssh"));
    ssh.mkpath(".");
    root.mkpath("files");
    QByteArray print;
    QByteArray other;
    if (!run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", root.filePath("host_key")}) ||
        !run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", root.filePath("other_key")}) ||
        !run("ssh-keygen", {"-l", "-E", "sha256", "-f", root.filePath("host_key.pub")}, &print))
        return;
    m_fingerprint = QString::fromLatin1(print.split(' ').value(1));
    QFile otherKey(root.filePath("other_key.pub"));
    otherKey.open(QIODevice::ReadOnly);
    m_otherKey = QString::fromLatin1(otherKey.readAll()).section(' ', 0, 1);
    if (!QFile::exists(ssh.filePath("id_ed25519")) &&
        !run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", ssh.filePath("id_ed25519")}))
        return;
    QFile::remove(root.filePath("authorized_keys"));
    QFile::copy(ssh.filePath("id_ed25519.pub"), root.filePath("authorized_keys"));

    m_port = freePort();
    const QString config = QStringLiteral("Port %1\nListenAddress 127.0.0.1\n"
                                          "HostKey %2/host_key\nPidFile %2/sshd.pid\n"
                                          "AuthorizedKeysFile %2/authorized_keys\n"
                                          "StrictModes no\nUsePAM yes\nPubkeyAuthentication yes\n"
                                          "PasswordAuthentication no\n"
                                          "KbdInteractiveAuthentication no\n"
                                          "Subsystem sftp internal-sftp\n"
                                          "ForceCommand internal-sftp\nLogLevel ERROR\n")
                               .arg(m_port)
                               .arg(m_dir.path());
    if (!writeFile(root.filePath("sshd_config"), config.toUtf8()))
        return;
    if (AnotherUser::testsRunAsRoot() &&
        (!run("chown", {"-R", "65534:65534", m_dir.path()}) ||
         !QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther)))
        return;
    m_sshd.setProcessChannelMode(QProcess::ForwardedChannels);
    AnotherUser::start(m_sshd, "/usr/sbin/sshd", {"-D", "-e", "-f", root.filePath("sshd_config")});
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (m_sshd.state() == QProcess::NotRunning)
            break;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(100)) {
            m_running = true;
            return;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("sshd did not start");
}

LocalSshServer::~LocalSshServer()
{
    if (m_sshd.state() == QProcess::NotRunning)
        return;
    m_sshd.terminate();
    if (!m_sshd.waitForFinished(10'000)) {
        m_sshd.kill();
        m_sshd.waitForFinished(5'000);
    }
}

bool LocalSshServer::run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
        m_error = program + ' ' + arguments.join(' ') + ": " + process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QString LocalSshServer::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString LocalSshServer::user() const
{
    const uid_t uid = AnotherUser::testsRunAsRoot() ? AnotherUser::nobody : ::getuid();
    const passwd* entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString LocalSshServer::folder() const
{
    return m_dir.filePath("files");
}

QString LocalSshServer::otherKeyLine() const
{
    return QStringLiteral("[127.0.0.1]:%1 %2\n").arg(m_port).arg(m_otherKey);
}
