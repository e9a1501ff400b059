#include "tests/upload/LocalDavServer.h"

#include "tests/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <tuple>
#include <utility>

namespace {

// Two ports no one listens on now, told apart while both probes hold them.
std::pair<quint16, quint16> freePorts()
{
    QTcpServer first;
    QTcpServer second;
    // Without a port given, the system picks a free one. Both are released on return, so that the
    // server can bind them.
    first.listen(QHostAddress::LocalHost);
    second.listen(QHostAddress::LocalHost);
    return {first.serverPort(), second.serverPort()};
}

} // namespace

LocalDavServer::LocalDavServer(Transport transport, DavSoftware software)
    : m_transport(transport), m_software(software)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QDir root(m_dir.path());
    for (const char* folder : {"run", "logs", "tls", "cache", "www/files"})
        root.mkpath(QLatin1String(folder));
    // Two ports are taken for every server, though only rclone listens on the second.
    std::tie(m_port, m_publicPort) = freePorts();
    const DavServerLaunch launch = davServerLaunch(
        m_software, {m_dir.path(), m_port, m_publicPort, m_transport == Transport::Tls});
    // Stops at the first failure. The certificates are skipped for plain HTTP. Cost 4 is the
    // lowest bcrypt allows, which keeps the password check of each Basic request short.
    if ((m_transport == Transport::Tls && !makeCertificates()) ||
        !run(QStringLiteral("htpasswd"),
             {"-bcB", "-C", "4", root.filePath("htpasswd"), user, password}) ||
        !writeConfiguration(launch.configuration))
        return;
    // The server's user must reach its files: as root that is "nobody".
    if (AnotherUser::testsRunAsRoot() &&
        (!run(QStringLiteral("chown"), {"-R", "65534:65534", m_dir.path()}) ||
         !QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther)))
        return;
    // Comes after the change of owner, which in turn follows the last file written: chown -R
    // reaches only what exists at that moment.
    for (const DavServerCommand& command : launch.commands) {
        // Kept in the order of launch.commands, since waitUntilListening pairs the two lists by
        // index.
        m_processes.push_back(std::make_unique<QProcess>());
        // The server's output goes to the test's own, so no pipe has to be read and none can fill
        // up.
        m_processes.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        AnotherUser::start(*m_processes.back(), command.program, command.arguments);
    }
    m_running = waitUntilListening(launch.commands);
}

// The body runs before the members are destroyed, so the servers stop while their folder still
// exists. Each process has 10 seconds to end by itself, then is killed and given 5 more.
LocalDavServer::~LocalDavServer()
{
    for (const auto& process : m_processes) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(10'000)) {
            process->kill();
            process->waitForFinished(5'000);
        }
    }
}

// True only for a normal end with exit code 0 within 30 seconds. A program that cannot be started
// fails the same wait. Otherwise m_error holds the command and what it wrote to standard error.
bool LocalDavServer::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = program + ' ' + arguments.join(' ') + ": " + process.readAllStandardError();
        return false;
    }
    return true;
}

// A test authority and a certificate for 127.0.0.1 it signed, both made fresh for this run.
bool LocalDavServer::makeCertificates()
{
    const QDir tls(m_dir.filePath("tls"));
    const QString extensions = tls.filePath("server.ext");
    QFile file(extensions);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                   "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\n"
                   "extendedKeyUsage=serverAuth\n") < 0)
        return false;
    // Puts the text on disk before openssl reads it.
    file.close();
    // Each step needs the files of the one before: the authority, then the server's key and
    // request, then the signature. -nodes leaves the keys without a passphrase, so a server can
    // start with no one to type it.
    return run("openssl",
               {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                "-keyout", tls.filePath("ca.key"), "-out", tls.filePath("ca.crt"), "-days", "2",
                "-subj", "/CN=Plakaro test authority"}) &&
           run("openssl", {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                           "-keyout", tls.filePath("server.key"), "-out",
                           tls.filePath("server.csr"), "-subj", "/CN=127.0.0.1"}) &&
           run("openssl",
               {"x509", "-req", "-in", tls.filePath("server.csr"), "-CA", tls.filePath("ca.crt"),
                "-CAkey", tls.filePath("ca.key"), "-CAcreateserial", "-days", "2", "-extfile",
                extensions, "-out", tls.filePath("server.crt")});
}

// An empty text, as rclone has, is fine: 0 bytes written equal its size, and the file exists.
bool LocalDavServer::writeConfiguration(const QByteArray& text)
{
    QFile file(m_dir.filePath("server.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        m_error = QStringLiteral("cannot write server.conf");
        return false;
    }
    return true;
}

bool LocalDavServer::waitUntilListening(const QList<DavServerCommand>& commands)
{
    for (qsizetype index = 0; index < commands.size(); ++index) {
        const QProcess& process = *m_processes[size_t(index)];
        bool listening = false;
        // Up to 200 tries for each command, with at most 100 ms to connect and 50 ms of pause: 30
        // seconds at the longest, about 10 when connections are refused at once.
        for (int attempt = 0; attempt < 200 && !listening; ++attempt) {
            if (process.state() == QProcess::NotRunning)
                break;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, commands[index].port);
            listening = probe.waitForConnected(100);
            if (!listening)
                QThread::msleep(50);
        }
        if (!listening) {
            // Apache, nginx and lighttpd are told to log here. rclone is not, so its message ends
            // after the colon.
            QFile log(m_dir.filePath("logs/error.log"));
            log.open(QIODevice::ReadOnly);
            m_error = QStringLiteral("%1 (%2) did not start: %3")
                          .arg(davSoftwareName(m_software), commands[index].program,
                               QString::fromUtf8(log.readAll()));
            return false;
        }
    }
    return true;
}

// The path has no leading slash, and one path names the same file in all three views: "a.jpg" is
// dav/a.jpg, pub/a.jpg and www/files/a.jpg. It is filled in last, so a "%2F" in it is not taken
// for a placeholder.
QUrl LocalDavServer::davUrl(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/dav/%3").arg(scheme()).arg(m_port).arg(path));
}

QUrl LocalDavServer::publicUrl(const QString& path) const
{
    // rclone shows the public view from a server of its own.
    const quint16 port = m_software == DavSoftware::Rclone ? m_publicPort : m_port;
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/pub/%3").arg(scheme()).arg(port).arg(path));
}

QString LocalDavServer::scheme() const
{
    return m_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
}

QString LocalDavServer::filePath(const QString& path) const
{
    return m_dir.filePath("www/files/" + path);
}

// Empty for plain HTTP, where no certificate was made.
QList<QSslCertificate> LocalDavServer::authority() const
{
    if (m_transport != Transport::Tls)
        return {};
    return QSslCertificate::fromPath(m_dir.filePath("tls/ca.crt"));
}

// Changes the default for the whole process, for connections set up afterwards. The list is built
// anew from the system's certificates, so repeated calls add nothing twice and false takes the
// authority out again. The destructor does not undo it.
void LocalDavServer::trustAuthority(bool trusted) const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                    (trusted ? authority() : QList<QSslCertificate>()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}
