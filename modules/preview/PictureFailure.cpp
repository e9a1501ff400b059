#include "modules/preview/PictureFailure.h"

#include "core/common/WebAddress.h"

#include <QNetworkInterface>

namespace {

PictureFailure lasting(const QString& reason)
{
    return {reason, false};
}

PictureFailure passing(const QString& reason)
{
    return {reason, true};
}

PictureFailure httpFailure(int status)
{
    const QString code = QString::number(status);
    if (status == 404 || status == 410)
        return lasting(QStringLiteral("not found (%1)").arg(code));
    if (status == 401 || status == 403)
        return lasting(QStringLiteral("not allowed (%1)").arg(code));
    if (status == 408 || status == 429 || status >= 500)
        return passing(QStringLiteral("server error (%1)").arg(code));
    return lasting(QStringLiteral("refused by the server (%1)").arg(code));
}

} // namespace

PictureFailure pictureFailure(QNetworkReply::NetworkError error, int httpStatus, bool online)
{
    if (httpStatus >= 400)
        return httpFailure(httpStatus);
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return passing(QStringLiteral("timed out"));
    case QNetworkReply::HostNotFoundError:
        return passing(online ? QStringLiteral("server not found") : QStringLiteral("no network"));
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return passing(QStringLiteral("no network"));
    case QNetworkReply::ConnectionRefusedError:
        return passing(QStringLiteral("connection refused"));
    case QNetworkReply::RemoteHostClosedError:
        return passing(QStringLiteral("connection closed by the server"));
    case QNetworkReply::SslHandshakeFailedError:
        return lasting(QStringLiteral("secure connection failed"));
    case QNetworkReply::InsecureRedirectError:
        return lasting(QStringLiteral("redirected from https to http, not followed"));
    case QNetworkReply::TooManyRedirectsError:
        return lasting(QStringLiteral("too many redirects"));
    case QNetworkReply::ProtocolUnknownError:
        return lasting(notWebAddressReason());
    default:
        return passing(QStringLiteral("network error %1").arg(int(error)));
    }
}

bool computerIsOnline()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface& face) {
        const auto flags = face.flags();
        return flags.testFlag(QNetworkInterface::IsUp) &&
               flags.testFlag(QNetworkInterface::IsRunning) &&
               !flags.testFlag(QNetworkInterface::IsLoopBack);
    });
}
