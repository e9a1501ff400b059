/*
 * Answers HTTP requests on a loopback port with prepared responses and counts what was asked for
 * and sent. A connection goes from accept to read, which gathers the request's head, counts the
 * request and either parks it in m_held until release or passes it to respond. respond picks the
 * route and sends the body at once, byte by byte through trickle, or as generated filler through
 * stream. Each connection serves one request and is then closed. The work is driven by socket and
 * timer signals, so the thread that owns the server has to run an event loop.
 */
#include "tests/preview/LocalWebServer.h"

#include <QSocketNotifier>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Takes each connection as https when its first byte starts a TLS handshake (22), else as plain
// http.
class EitherSchemeServer : public QTcpServer
{
public:
    explicit EitherSchemeServer(QSslConfiguration tls) : m_tls(std::move(tls)) {}

protected:
    // Puts off the choice of socket class until the client has sent something. Until then no
    // socket object owns the descriptor, only the notifier watches it.
    void incomingConnection(qintptr descriptor) override
    {
        auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier, descriptor] {
            // The byte stays unread, so the notifier would fire again if left on. It is deleted
            // later because this code runs inside its own signal.
            notifier->setEnabled(false);
            notifier->deleteLater();
            char first = 0;
            // MSG_PEEK leaves the byte in place for the socket that takes over, which needs it as
            // the start of the request or handshake. If the client closed without sending, recv
            // gives 0 and the descriptor has to be closed by hand.
            if (::recv(static_cast<int>(descriptor), &first, 1, MSG_PEEK) != 1) {
                ::close(static_cast<int>(descriptor));
                return;
            }
            if (first != 22) {
                auto* socket = new QTcpSocket(this);
                socket->setSocketDescriptor(descriptor);
                addPendingConnection(socket);
                return;
            }
            auto* socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            socket->setSslConfiguration(m_tls);
            // An https connection joins the queue only when its handshake is done, so accept gets
            // sockets that already deliver decrypted data.
            connect(socket, &QSslSocket::encrypted, this,
                    [this, socket] { addPendingConnection(socket); });
            connect(socket, &QSslSocket::sslErrors, socket, &QObject::deleteLater);
            socket->startServerEncryption();
        });
    }

private:
    QSslConfiguration m_tls;
};

// Clients go by the number, so a status without an entry here just gets a filler word.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalWebServer::LocalWebServer(const QSslConfiguration* https, QObject* parent)
    : QObject(parent), m_https(https != nullptr)
{
    if (https) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*https);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // This signal comes once a connection is in the queue, which for https is after the handshake.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalWebServer::accept);
    // No port is given, so the system picks a free one, and url reads it back from the server.
    m_server->listen(QHostAddress::LocalHost);
}

LocalWebServer::LocalWebServer(const QSslConfiguration& tls, BothSchemes, QObject* parent)
    : QObject(parent), m_server(std::make_unique<EitherSchemeServer>(tls))
{
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalWebServer::accept);
    m_server->listen(QHostAddress::LocalHost);
}

// Same host and port as url, only the scheme differs.
QUrl LocalWebServer::secureUrl(const QString& path) const
{
    QUrl address = url(path);
    address.setScheme(QStringLiteral("https"));
    return address;
}

// The path follows the port directly, so it has to begin with a slash.
QUrl LocalWebServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_https ? "https" : "http")
                    .arg(m_server->serverPort())
                    .arg(path));
}

int LocalWebServer::totalRequests() const
{
    int total = 0;
    for (const int count : m_requests)
        total += count;
    return total;
}

void LocalWebServer::accept()
{
    // Empties the queue, as more than one connection may be waiting.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and no signal would come for it
        // any more.
        read(socket);
    }
}

// Reads up to the end of the request's head; the tests send no bodies.
void LocalWebServer::read(QTcpSocket* socket)
{
    // A head can arrive in pieces, so the bytes are kept per socket until the blank line that ends
    // it.
    QByteArray& received = m_received[socket];
    received += socket->readAll();
    if (!received.contains("\r\n\r\n"))
        return;
    // Must come before the remove below, which ends the life of what received refers to. "GET
    // /a.jpg HTTP/1.1" gives three parts, and the second, with any query, is the key for routes
    // and counts.
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    m_received.remove(socket);
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    ++m_requests[path];
    // A request counts as open until its socket is destroyed, so held ones add to the peak as
    // well.
    m_mostAtOnce = std::max(m_mostAtOnce, ++m_open);
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    if (m_routes.value(path).held)
        m_held.append({socket, path});
    else
        respond(socket, path);
}

void LocalWebServer::release(const QString& path)
{
    // Takes the list out first, because requests for other paths are put back into m_held during
    // the loop. An empty path releases all of them.
    const QList<Pending> held = std::exchange(m_held, {});
    for (const Pending& pending : held) {
        if (!path.isEmpty() && pending.path != path)
            m_held.append(pending);
        else if (pending.socket)
            respond(pending.socket, pending.path);
    }
}

void LocalWebServer::respond(QTcpSocket* socket, const QString& path)
{
    auto* secure = qobject_cast<QSslSocket*>(socket);
    const bool encrypted = secure && secure->isEncrypted();
    Response response = Response::notFound();
    // A secure route wins on an encrypted connection. Without one the ordinary route answers there
    // too, and a path in neither gets notFound.
    if (encrypted && m_secureRoutes.contains(path))
        response = m_secureRoutes.value(path);
    else if (m_routes.contains(path))
        response = m_routes.value(path);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reasonPhrase(response.status) + "\r\nConnection: close\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    const qint64 length =
        response.streamedBytes > 0 ? response.streamedBytes : response.body.size();
    // Without a length the client can tell the end of the body only by the connection closing.
    if (!response.unannounced)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    socket->write(head + "\r\n");
    // Streaming takes precedence: body and trickleMs are not used when streamedBytes is set.
    if (response.streamedBytes > 0) {
        stream(socket, path, response.streamedBytes);
        return;
    }
    if (response.trickleMs > 0) {
        trickle(socket, path, response.body, response.trickleMs);
        return;
    }
    socket->write(response.body);
    m_bodyBytesSent[path] += response.body.size();
    socket->disconnectFromHost();
}

void LocalWebServer::trickle(QTcpSocket* socket, const QString& path, const QByteArray& body,
                             int msPerByte)
{
    // As a child of the socket the timer goes away with it, so it can't write to a deleted socket.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [this, socket, path, body, sent, timer] {
        // The close takes a tick of its own: 3 bytes at 100 ms go out at 100, 200 and 300, and the
        // connection closes at 400. An empty body closes on the first tick.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
        ++m_bodyBytesSent[path];
    });
    timer->start(msPerByte);
}

// Keeps a little in the socket's buffer and tops it up as it drains, so the body is made only
// as fast as the client reads it.
void LocalWebServer::stream(QTcpSocket* socket, const QString& path, qint64 bytes)
{
    constexpr qint64 chunk = 64 * 1024;
    const QByteArray block(chunk, 'x');
    // Shared, because connect stores its own copy of topUp and both have to count down the same
    // number.
    auto left = std::make_shared<qint64>(bytes);
    const auto topUp = [this, socket, path, block, left] {
        // Stops once 256 KiB are waiting. A body of 200,000 bytes goes out as three full blocks
        // and one of 3392.
        while (*left > 0 && socket->bytesToWrite() < 4 * chunk) {
            const qint64 size = std::min<qint64>(*left, block.size());
            socket->write(block.constData(), size);
            *left -= size;
            m_bodyBytesSent[path] += size;
        }
        // Closes only when the buffer has drained, which the last bytesWritten signal reports.
        if (*left == 0 && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}
