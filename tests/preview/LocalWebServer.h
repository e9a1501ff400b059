#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

// A small web server on 127.0.0.1 for the preview's tests, answering each path with a fixed
// response (or, for held paths, only when the test lets it, or never). Plain http, or https with
// the test-only certificate. Every connection is closed after its answer.
class LocalWebServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray contentType = "image/png";
        QByteArray body;
        QByteArray location;
        // Send no Content-Length, so the size is known only as the body comes.
        bool unannounced = false;
        // Answer only when release() is called (never, when it is not).
        bool held = false;
        // Send the body one byte at a time, this many milliseconds apart.
        int trickleMs = 0;
        // Send this many bytes of body, made as the client takes them (for bodies far larger
        // than a test should hold); `body` is then unused.
        qint64 streamedBytes = 0;

        static Response ok(const QByteArray& contentType, const QByteArray& body)
        {
            Response response;
            response.contentType = contentType;
            response.body = body;
            return response;
        }
        static Response redirect(const QByteArray& location)
        {
            Response response;
            response.status = 302;
            response.contentType = "text/html";
            response.location = location;
            return response;
        }
        static Response notFound()
        {
            Response response;
            response.status = 404;
            response.contentType = "text/html";
            response.body = "<html>no such page</html>";
            return response;
        }
        Response heldBack() const
        {
            Response response = *this;
            response.held = true;
            return response;
        }
        Response trickled(int msPerByte) const
        {
            Response response = *this;
            response.trickleMs = msPerByte;
            return response;
        }
        static Response streamed(qint64 bytes)
        {
            Response response;
            response.streamedBytes = bytes;
            return response;
        }
        Response withoutLength() const
        {
            Response response = *this;
            response.unannounced = true;
            return response;
        }
    };

    // HTTPS: serve with this configuration (certificate and key); none: plain http.
    explicit LocalWebServer(const QSslConfiguration* https = nullptr, QObject* parent = nullptr);

    // Plain http and https on the same port, as a web site that offers both: an address that
    // differs only in its scheme reaches the same server. The https answers may differ
    // (answerSecure).
    struct BothSchemes
    {
    };
    LocalWebServer(const QSslConfiguration& tls, BothSchemes, QObject* parent = nullptr);

    bool listening() const { return m_server->isListening(); }
    QUrl url(const QString& path) const;
    // The https address of PATH on a server of both schemes.
    QUrl secureUrl(const QString& path) const;
    void answer(const QString& path, Response response) { m_routes.insert(path, response); }
    // Over https, PATH gets RESPONSE instead of what answer() gave it.
    void answerSecure(const QString& path, Response response)
    {
        m_secureRoutes.insert(path, response);
    }

    // Answers every held request that came so far (for PATH only, when given).
    void release(const QString& path = {});

    int requestCount(const QString& path) const { return m_requests.value(path); }
    int totalRequests() const;
    int mostRequestsAtOnce() const { return m_mostAtOnce; }
    // Bytes of body sent for PATH (so far, by all requests), as handed to the system.
    qint64 bodyBytesSent(const QString& path) const { return m_bodyBytesSent.value(path); }

private:
    struct Pending
    {
        QPointer<QTcpSocket> socket;
        QString path;
    };

    void accept();
    void read(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QString& path);
    void trickle(QTcpSocket* socket, const QString& path, const QByteArray& body, int msPerByte);
    void stream(QTcpSocket* socket, const QString& path, qint64 bytes);

    bool m_https = false;
    QHash<QString, Response> m_routes;
    QHash<QString, Response> m_secureRoutes;
    QHash<QString, int> m_requests;
    QHash<QString, qint64> m_bodyBytesSent;
    QHash<QTcpSocket*, QByteArray> m_received;
    QList<Pending> m_held;
    int m_open = 0;
    int m_mostAtOnce = 0;
    // Last, so it and its connections go before the counts they update.
    std::unique_ptr<QTcpServer> m_server;
};
