#include "tests/upload/LocalDavServer.h"

#include "tests/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

const QString modules = QStringLiteral("/usr/lib/apache2/modules/");

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

const char* const tlsConfiguration = R"conf(LoadModule ssl_module %2mod_ssl.so
LoadModule socache_shmcb_module %2mod_socache_shmcb.so
SSLEngine on
SSLCertificateFile "%1/tls/server.crt"
SSLCertificateKeyFile "%1/tls/server.key"
SSLSessionCache "shmcb:%1/run/ssl_cache(51200)"
)conf";

QString configuration(const QString& root, quint16 port, LocalDavServer::Transport transport)
{
    QString text;
    for (const char* module : {"mpm_event", "authz_core", "authn_core", "authn_file", "auth_basic",
                               "authz_user", "alias", "mime", "dav", "dav_fs"})
        text += QStringLiteral("LoadModule %1_module %2mod_%1.so\n")
                    .arg(QLatin1String(module), modules);
    if (transport == LocalDavServer::Transport::Tls)
        text += QString::fromLatin1(tlsConfiguration).arg(root, modules);
    text += QString::fromLatin1(R"conf(ServerRoot "%1"
ServerName 127.0.0.1
Listen 127.0.0.1:%2
PidFile "%1/run/httpd.pid"
Mutex file:%1/run default
ErrorLog "%1/logs/error.log"
LogLevel warn
StartServers 1
ServerLimit 1
ThreadsPerChild 16
MaxRequestWorkers 16
MinSpareThreads 1
MaxSpareThreads 16
TypesConfig /etc/mime.types
DavLockDB "%1/run/DavLock"
DocumentRoot "%1/www"
<Directory "%1/www">
    Require all granted
</Directory>
Alias /dav "%1/www/files"
Alias /pub "%1/www/files"
<Location /dav>
    Dav On
    AuthType Basic
    AuthName "photos"
    AuthUserFile "%1/htpasswd"
    Require valid-user
</Location>
)conf")
                .arg(root)
                .arg(port);
    return text;
}

} // namespace

LocalDavServer::LocalDavServer(Transport transport) : m_transport(transport)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QDir root(m_dir.path());
    for (const char* folder : {"run", "logs", "tls", "www/files"})
        root.mkpath(QLatin1String(folder));
    if ((m_transport == Transport::Tls && !makeCertificates()) ||
        !run(QStringLiteral("htpasswd"),
             {"-bcB", "-C", "4", root.filePath("htpasswd"), user, password}) ||
        !writeConfiguration())
        return;
    // The server's user must reach its files: as root that is "nobody".
    if (AnotherUser::testsRunAsRoot() &&
        (!run(QStringLiteral("chown"), {"-R", "65534:65534", m_dir.path()}) ||
         !QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther)))
        return;
    m_apache.setProcessChannelMode(QProcess::ForwardedChannels);
    AnotherUser::start(m_apache, QStringLiteral("/usr/sbin/apache2"),
                       {"-f", root.filePath("httpd.conf"), "-DFOREGROUND"});
    m_running = waitUntilListening();
}

LocalDavServer::~LocalDavServer()
{
    if (m_apache.state() == QProcess::NotRunning)
        return;
    m_apache.terminate();
    if (!m_apache.waitForFinished(10'000)) {
        m_apache.kill();
        m_apache.waitForFinished(5'000);
    }
}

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
    file.close();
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

bool LocalDavServer::writeConfiguration()
{
    m_port = freePort();
    QFile file(m_dir.filePath("httpd.conf"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(configuration(m_dir.path(), m_port, m_transport).toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write httpd.conf");
        return false;
    }
    return true;
}

bool LocalDavServer::waitUntilListening()
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (m_apache.state() == QProcess::NotRunning)
            break;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    QFile log(m_dir.filePath("logs/error.log"));
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("apache2 did not start: ") + log.readAll();
    return false;
}

QUrl LocalDavServer::davUrl(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/dav/%3").arg(scheme()).arg(m_port).arg(path));
}

QUrl LocalDavServer::publicUrl(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/pub/%3").arg(scheme()).arg(m_port).arg(path));
}

QString LocalDavServer::scheme() const
{
    return m_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
}

QString LocalDavServer::filePath(const QString& path) const
{
    return m_dir.filePath("www/files/" + path);
}

QList<QSslCertificate> LocalDavServer::authority() const
{
    if (m_transport != Transport::Tls)
        return {};
    return QSslCertificate::fromPath(m_dir.filePath("tls/ca.crt"));
}

void LocalDavServer::trustAuthority(bool trusted) const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                    (trusted ? authority() : QList<QSslCertificate>()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}
