#pragma once

#include "tests/upload/DavServerPrograms.h"

#include <QByteArray>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

// A WebDAV server on 127.0.0.1 (Apache 2 with mod_dav unless told otherwise, see
// DavServerPrograms.h), over TLS with a certificate from a test certificate authority made for
// this run. /dav/ takes uploads with Basic authentication (user "seller"); /pub/ shows the same
// files to anyone, as a web host's public folder does. Started by the constructor, stopped by
// the destructor; as root it runs as "nobody" (see AnotherUser.h).
class LocalDavServer
{
public:
    static constexpr const char* user = "seller";
    static constexpr const char* password = "correct horse";

    // PlainHttp is for a client in another process, which cannot be told to trust the test
    // authority (Qt's TLS reads no SSL_CERT_FILE); the program takes plain http from a server
    // on this computer.
    enum class Transport { Tls, PlainHttp };

    explicit LocalDavServer(Transport transport = Transport::Tls,
                            DavSoftware software = DavSoftware::Apache);
    ~LocalDavServer();

    // False, with the reason in error(), when the server did not come up.
    bool running() const { return m_running; }
    QString error() const { return m_error; }

    // https://127.0.0.1:<port>/dav and /pub (http:// for PlainHttp), each with PATH added.
    QUrl davUrl(const QString& path = {}) const;
    QUrl publicUrl(const QString& path = {}) const;
    // The file behind /dav/PATH on disk.
    QString filePath(const QString& path) const;
    // The test authority's certificate, for the client's trust (none for PlainHttp).
    QList<QSslCertificate> authority() const;
    // Makes the client trust the test authority (or, with false, only the system's).
    void trustAuthority(bool trusted = true) const;

private:
    bool run(const QString& program, const QStringList& arguments);
    bool makeCertificates();
    bool writeConfiguration(const QByteArray& text);
    bool waitUntilListening(const QList<DavServerCommand>& commands);
    QString scheme() const;

    QTemporaryDir m_dir;
    Transport m_transport;
    DavSoftware m_software;
    quint16 m_port = 0;
    quint16 m_publicPort = 0;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    bool m_running = false;
    QString m_error;
};
