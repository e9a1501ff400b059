#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

// A web server on 127.0.0.1, in the test's own thread, that answers every request as the test
// scripts it: never (it takes the connection and stays silent), with one fixed answer once the
// request is in whole, or with a body that comes one byte at a time and never ends. It keeps what
// each connection sent, so a test sees whether a photo or a password reached it.
class ScriptedServer : public QObject
{
public:
    enum class Answer { Never, Fixed, Trickle };

    explicit ScriptedServer(Answer answer, QByteArray fixed = {})
        : m_answer(answer), m_fixed(std::move(fixed))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    QUrl url(const QString& path = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
    }

    // Everything each connection sent, in the order they came.
    QByteArray received() const
    {
        QByteArray all;
        for (const auto& connection : m_connections)
            all += connection->request;
        return all;
    }
    int connections() const { return int(m_connections.size()); }

private:
    struct Connection
    {
        QTcpSocket* socket = nullptr;
        QByteArray request;
        bool answered = false;
        std::unique_ptr<QTimer> trickle;
    };

    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            m_connections.append(connection);
            connect(socket, &QTcpSocket::readyRead, this, [this, connection] {
                connection->request += connection->socket->readAll();
                if (!connection->answered && isWhole(connection->request))
                    answer(*connection);
            });
        }
    }

    // The head, and as many bytes of body as Content-Length says.
    static bool isWhole(const QByteArray& request)
    {
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        qsizetype length = 0;
        for (const QByteArray& line : request.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        return request.size() >= end + 4 + length;
    }

    void answer(Connection& connection)
    {
        connection.answered = true;
        switch (m_answer) {
        case Answer::Never:
            return;
        case Answer::Fixed:
            connection.socket->write(m_fixed);
            connection.socket->disconnectFromHost();
            return;
        case Answer::Trickle:
            connection.socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\n"
                                     "Content-Length: 100000000\r\n\r\n");
            connection.trickle = std::make_unique<QTimer>();
            connect(connection.trickle.get(), &QTimer::timeout, connection.socket,
                    [socket = connection.socket] { socket->write("x"); });
            connection.trickle->start(100);
            return;
        }
    }

    Answer m_answer;
    QByteArray m_fixed;
    QTcpServer m_server;
    QList<std::shared_ptr<Connection>> m_connections;
};
