#pragma once

#include <QNetworkProxyFactory>
#include <QTcpServer>

// Keeps a test on this machine: requests to 127.0.0.1 go straight out, any other address goes
// to a proxy on a local port nobody listens on, so it fails at once without even a name lookup
// leaving the machine. The preview's "no network" is what such a request gives.
class LocalNetworkOnly : public QNetworkProxyFactory
{
public:
    LocalNetworkOnly() : m_deadPort(freePort()) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), m_deadPort)};
    }

    // Installs the guard for the rest of the test program.
    static void install()
    {
        QNetworkProxyFactory::setApplicationProxyFactory(new LocalNetworkOnly);
    }

private:
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

    quint16 m_deadPort;
};
