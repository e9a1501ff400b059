/*
 * Sets up and runs a private sshd for the upload tests. The constructor does it in a fixed order:
 * keys, port, configuration file, ownership and permissions, then the start and a wait until the
 * port answers. Each step uses what earlier ones left in m_dir or in the members, and the first
 * failure ends the sequence with m_running still false. The two account kinds differ in the user
 * sshd runs as, in the folder's place and in how server paths map to paths on disk.
 */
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
    // Listening without a port number lets the system choose one. The probe closes on return,
    // which frees the port for sshd to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Mode 0755: nobody but the owner may write, as sshd demands of each component of a
// ChrootDirectory.
constexpr QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                             QFile::ReadOther | QFile::ExeOther;

// sshd refuses a ChrootDirectory with a component that is not root's or that others may write:
// not below /tmp, then, but below /run, root's own.
QString folderTemplate(LocalSshServer::Account account)
{
    return account == LocalSshServer::Account::Confined
               ? QStringLiteral("/run/plakaro-sftp-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/plakaro-sftp-XXXXXX");
}

} // namespace

LocalSshServer::LocalSshServer(Account account) : m_account(account), m_dir(folderTemplate(account))
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no folder for the server: ") + m_dir.errorString();
        return;
    }
    if (m_account == Account::Confined && !AnotherUser::testsRunAsRoot()) {
        m_error = QStringLiteral("a confined account needs sshd to run as root");
        return;
    }
    const QDir root(m_dir.path());
    root.mkpath("files");
    if (!makeKeys())
        return;
    // configuration() reads m_port, so the port must be chosen before the file is written.
    m_port = freePort();
    if (!writeFile(root.filePath("sshd_config"), configuration().toUtf8()))
        return;
    // Comes after the files are written: chown -R reaches just what exists by then, and an sshd
    // running as "nobody" must be able to read its host key and configuration.
    if (m_account == Account::Confined ? !prepareConfinement() : !handOverToNobody())
        return;
    startAndWait();
}

bool LocalSshServer::makeKeys()
{
    const QDir root(m_dir.path());
    const QDir ssh(QDir::home().filePath(".ssh"));
    ssh.mkpath(".");
    QByteArray print;
    // The empty -N gives keys without a passphrase, so ssh-keygen asks nothing and the server and
    // client can use them unattended.
    if (!run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", root.filePath("host_key")}) ||
        !run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", root.filePath("other_key")}) ||
        !run("ssh-keygen", {"-l", "-E", "sha256", "-f", root.filePath("host_key.pub")}, &print))
        return false;
    // ssh-keygen -l prints the key length, the fingerprint and then the comment, so field 1 is the
    // "SHA256:..." part.
    m_fingerprint = QString::fromLatin1(print.split(' ').value(1));
    QFile otherKey(root.filePath("other_key.pub"));
    otherKey.open(QIODevice::ReadOnly);
    m_otherKey = QString::fromLatin1(otherKey.readAll()).section(' ', 0, 1);
    // A client key that is already there is kept and used; one is made only when the home folder
    // has none.
    if (!QFile::exists(ssh.filePath("id_ed25519")) &&
        !run("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", ssh.filePath("id_ed25519")}))
        return false;
    // QFile::copy does not overwrite, so an existing target would make it fail.
    QFile::remove(root.filePath("authorized_keys"));
    return QFile::copy(ssh.filePath("id_ed25519.pub"), root.filePath("authorized_keys"));
}

QString LocalSshServer::configuration() const
{
    // ForceCommand gives SFTP whatever the client asks to run, and internal-sftp lives inside
    // sshd, so the jail needs no programs or libraries. StrictModes no stops sshd from refusing
    // the key file over the owner or mode of its folders.
    QString text = QStringLiteral("Port %1\nListenAddress 127.0.0.1\n"
                                  "HostKey %2/host_key\nPidFile %2/sshd.pid\n"
                                  "AuthorizedKeysFile %2/authorized_keys\n"
                                  "StrictModes no\nPubkeyAuthentication yes\n"
                                  "PasswordAuthentication no\n"
                                  "KbdInteractiveAuthentication no\n"
                                  "Subsystem sftp internal-sftp\n"
                                  "ForceCommand internal-sftp\nLogLevel ERROR\n")
                       .arg(m_port)
                       .arg(m_dir.path());
    // PAM's session modules (pam_loginuid) fail in a container when sshd runs as root.
    if (m_account == Account::Confined)
        return text + QStringLiteral("UsePAM no\nChrootDirectory %1/jail\n").arg(m_dir.path());
    return text + QStringLiteral("UsePAM yes\n");
}

// The jail is root's; only its folder "upload" is the user's. sshd, as root, also needs its
// privilege separation folder, which a container may not have made.
bool LocalSshServer::prepareConfinement()
{
    // sshd reads authorized_keys with the rights of the user logging in, so "nobody" must be able
    // to enter the folder, which QTemporaryDir makes private, and to read that file.
    const QDir root(m_dir.path());
    const QString id = QString::number(AnotherUser::nobody);
    return QDir().mkpath(QStringLiteral("/run/sshd")) && root.mkpath("jail/upload") &&
           QFile::setPermissions(m_dir.path(), everyoneReads) &&
           QFile::setPermissions(root.filePath("jail"), everyoneReads) &&
           QFile::setPermissions(root.filePath("authorized_keys"),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) &&
           run("chown", {id + ':' + id, root.filePath("jail/upload")});
}

bool LocalSshServer::handOverToNobody()
{
    // Without root there is nothing to hand over: sshd then runs as the user who owns the files.
    return !AnotherUser::testsRunAsRoot() ||
           (run("chown", {"-R", "65534:65534", m_dir.path()}) &&
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
}

void LocalSshServer::startAndWait()
{
    // -D keeps sshd in the foreground, so m_sshd stays the process that the destructor has to
    // stop. -e sends its log to stderr, which the forwarded channels show in the test's output.
    const QStringList arguments = {"-D", "-e", "-f", m_dir.filePath("sshd_config")};
    m_sshd.setProcessChannelMode(QProcess::ForwardedChannels);
    if (m_account == Account::Confined)
        m_sshd.start("/usr/sbin/sshd", arguments);
    else
        AnotherUser::start(m_sshd, "/usr/sbin/sshd", arguments);
    // With connections refused at once, 200 pauses of 50 ms make about 10 s; if each connection
    // attempt used its 100 ms too, about 30 s.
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
    // m_sshd is declared after m_dir and so destroyed before it: the folder is removed once the
    // server has been stopped.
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
    // A program that cannot be started also makes waitForFinished return false, so it is reported
    // here like a timeout or a non-zero exit code.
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
    // "/upload" is the path seen from inside the jail; on disk it is jail/upload below m_dir.
    return m_account == Account::Confined ? QStringLiteral("/upload") : m_dir.filePath("files");
}

QString LocalSshServer::localPath(const QString& path) const
{
    // An Own account sees the real file system, so its paths need no mapping. For Confined,
    // "upload/a.jpg" and "/upload/a.jpg" both become "/upload/a.jpg", lose the slash and end up as
    // jail/upload/a.jpg below m_dir.
    if (m_account == Account::Own)
        return path;
    // Inside the jail, relative paths start at the home folder "/" too.
    return m_dir.filePath("jail/" + QDir::cleanPath("/" + path).mid(1));
}

QString LocalSshServer::otherKeyLine() const
{
    // known_hosts puts the host in brackets when a port follows. sshd does not use this key, so a
    // client given the line finds a host key that does not match.
    return QStringLiteral("[127.0.0.1]:%1 %2\n").arg(m_port).arg(m_otherKey);
}
