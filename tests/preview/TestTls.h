#pragma once

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

// The test-only certificate and key (TEST_TLS_DIR) for the local https servers.
inline QSslConfiguration testServerTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile certificate(QStringLiteral(TEST_TLS_DIR "/test-only.crt"));
    QFile key(QStringLiteral(TEST_TLS_DIR "/test-only.key"));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        qFatal("test certificate missing in %s", TEST_TLS_DIR);
    tls.setLocalCertificate(QSslCertificate(certificate.readAll()));
    tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    return tls;
}

// The fetcher's requests trust the test certificate, as if it were a public one.
inline void trustTestCertificate()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QStringLiteral(TEST_TLS_DIR "/test-only.crt"));
    QSslConfiguration::setDefaultConfiguration(tls);
}
