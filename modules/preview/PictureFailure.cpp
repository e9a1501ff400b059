/*
 * Turns the outcome of a transfer into a short translated reason and a flag saying whether a retry
 * may help. An HTTP error status decides first; without one, the network error does. The fetcher
 * forgets passing failures so that the picture can be requested again, and keeps lasting ones. The
 * check for a live network interface helps to word a failed name lookup.
 */
#include "modules/preview/PictureFailure.h"

#include "core/common/WebAddress.h"

#include <QCoreApplication>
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
        return lasting(QCoreApplication::translate("PictureFailure", "not found (%1)").arg(code));
    if (status == 401 || status == 403)
        return lasting(QCoreApplication::translate("PictureFailure", "not allowed (%1)").arg(code));
    // A timeout, too many requests or a server fault may clear up by itself. Other codes fall
    // through to a lasting refusal, 418 for instance.
    if (status == 408 || status == 429 || status >= 500)
        return passing(
            QCoreApplication::translate("PictureFailure", "server error (%1)").arg(code));
    return lasting(
        QCoreApplication::translate("PictureFailure", "refused by the server (%1)").arg(code));
}

} // namespace

PictureFailure pictureFailure(QNetworkReply::NetworkError error, int httpStatus, bool online)
{
    // Qt reports an error for such answers too, but the status says more. With no answer the
    // status is 0 and the switch below decides.
    if (httpStatus >= 400)
        return httpFailure(httpStatus);
    switch (error) {
    // The fetcher's own aborts do not get here: it reports the reason it stored when aborting.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return passing(QCoreApplication::translate("PictureFailure", "timed out"));
    case QNetworkReply::HostNotFoundError:
        // A lookup also fails when the computer is offline, so ONLINE picks the words; either way
        // the failure is passing.
        return passing(online ? QCoreApplication::translate("PictureFailure", "server not found")
                              : QCoreApplication::translate("PictureFailure", "no network"));
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return passing(QCoreApplication::translate("PictureFailure", "no network"));
    case QNetworkReply::ConnectionRefusedError:
        return passing(QCoreApplication::translate("PictureFailure", "connection refused"));
    case QNetworkReply::RemoteHostClosedError:
        return passing(
            QCoreApplication::translate("PictureFailure", "connection closed by the server"));
    case QNetworkReply::SslHandshakeFailedError:
        return lasting(QCoreApplication::translate("PictureFailure", "secure connection failed"));
    case QNetworkReply::InsecureRedirectError:
        return lasting(QCoreApplication::translate("PictureFailure",
                                                   "redirected from https to http, not followed"));
    case QNetworkReply::TooManyRedirectsError:
        return lasting(QCoreApplication::translate("PictureFailure", "too many redirects"));
    case QNetworkReply::ProtocolUnknownError:
        return lasting(notWebAddressReason());
    // An error not listed above counts as passing, so it can be tried again, and its number is
    // shown for lack of better words.
    default:
        return passing(
            QCoreApplication::translate("PictureFailure", "network error %1").arg(int(error)));
    }
}

// Looks only at the state of the interfaces and sends nothing, so true does not prove that the
// internet can be reached.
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
