/*
 * Fetches the public address of an uploaded file and compares what comes back with the bytes that
 * were sent. Bytes gather in m_body as they arrive, and the check ends on the first of a full
 * answer, a refused redirect, too many bytes, the deadline or a cancel. m_running is true from
 * start until the outcome is emitted or the check is destroyed, and the handlers test it or
 * m_reply so that a late event adds no second outcome.
 */
#include "modules/upload/PublicCheck.h"

#include "core/common/CappedRead.h"
#include "modules/upload/ElidedValue.h"
#include "modules/upload/UploadAddress.h"
#include "modules/upload/WebDavTransfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Where the check may be sent on: where the upload itself could go, https or this computer.
bool mayFollow(const QUrl& target)
{
    const QString scheme = target.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && isLoopbackHost(target.host()));
}

} // namespace

PublicCheck::PublicCheck(PictureLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this))
{
    m_network->setAutoDeleteReplies(true);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        const auto ms = m_limits.timeout.count();
        // Whole seconds are shown as seconds, anything else in milliseconds: 30000 reads as 30 s,
        // while 1500 would be cut to 1 s and so reads as 1500 ms.
        stop(ms % 1000 == 0 ? tr("The public address %1 does not show the uploaded file: it took "
                                 "longer than %2 s")
                                  .arg(shownAddress())
                                  .arg(ms / 1000)
                            : tr("The public address %1 does not show the uploaded file: it took "
                                 "longer than %2 ms")
                                  .arg(shownAddress())
                                  .arg(ms));
    });
}

// Aborting a reply can emit its finished signal at once, so it is disconnected first; otherwise
// answered would run on an object being destroyed. No outcome is emitted from here.
PublicCheck::~PublicCheck()
{
    m_running = false;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QString PublicCheck::shownAddress() const
{
    return elidedValue(m_address.toDisplayString());
}

void PublicCheck::start(const QUrl& address, const QByteArray& expected)
{
    m_address = address;
    m_expected = expected;
    m_body.clear();
    m_running = true;
    QNetworkRequest request(address);
    // The whole fetch is timed here: an idle timer would wait for ever on a server that sends a
    // byte now and then.
    request.setTransferTimeout(0);
    // Never from a cache: the server itself must show the file.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which gives
    // redirected the chance to refuse the target before it is contacted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &PublicCheck::redirected);
    connect(m_reply, &QNetworkReply::readyRead, this, &PublicCheck::received);
    connect(m_reply, &QNetworkReply::finished, this, &PublicCheck::answered);
    m_deadline.start(m_limits.timeout);
}

void PublicCheck::redirected(const QUrl& target)
{
    if (!m_reply)
        return;
    if (!mayFollow(target))
        return stop(tr("The public address redirects to %1: a redirect is followed only to an "
                       "https:// address or to this computer")
                        .arg(elidedValue(target.toDisplayString())));
    emit m_reply->redirectAllowed();
}

void PublicCheck::received()
{
    if (!m_reply)
        return;
    // Checked as the bytes come in, so an endless answer is cut off at the limit instead of
    // filling memory until the deadline.
    if (!readWithin(*m_reply, m_body, m_limits.maxBytes))
        stop(tr("The public address %1 does not show the uploaded file: it sends more than %2 MB")
                 .arg(shownAddress())
                 .arg(m_limits.maxBytes / (1024 * 1024)));
}

void PublicCheck::answered()
{
    QNetworkReply* reply = m_reply;
    if (!m_running || !reply)
        return;
    // Takes in what is still unread in the reply. This can go over the limit and end the check
    // through stop, hence the second look at m_running.
    received();
    if (!m_running)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports 404 and 403 as errors too, but these go on to the status test below, whose
    // message names the server's own answer. Other errors, such as a failed connection, are worded
    // by webFailure.
    if (reply->error() != QNetworkReply::NoError &&
        reply->error() != QNetworkReply::ContentNotFoundError &&
        reply->error() != QNetworkReply::ContentAccessDenied)
        return finish(StepOutcome::failed(webFailure(reply, m_address)));
    if (status != 200)
        return finish(StepOutcome::failed(
            tr("The public address %1 does not show the uploaded file: the server answered %2 %3")
                .arg(shownAddress())
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())));
    // The comparison is byte for byte: a login page sent with status 200, or the same picture
    // encoded again by the server, fails here.
    if (m_body != m_expected)
        return finish(StepOutcome::failed(
            tr("The public address %1 does not show the uploaded file: it sends other bytes")
                .arg(shownAddress())));
    finish(StepOutcome::done());
}

// Emits the outcome before it returns. A second call, or one after the check has ended, does
// nothing.
void PublicCheck::cancel()
{
    if (!m_running)
        return;
    dropReply();
    m_running = false;
    emit finished(StepOutcome::cancelled());
}

// Ends the fetch here and now, for REASON.
void PublicCheck::stop(const QString& reason)
{
    if (!m_running)
        return;
    // Dropping the reply first keeps its abort from reaching answered, which would still find
    // m_running true and report an outcome of its own.
    dropReply();
    finish(StepOutcome::failed(reason));
}

// The reply is let go before it is aborted, so nothing of it reaches the check afterwards.
void PublicCheck::dropReply()
{
    m_deadline.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
}

// The state is cleared before the signal goes out, so a slot connected to it finds the check ended
// and may call start again.
void PublicCheck::finish(const StepOutcome& outcome)
{
    m_deadline.stop();
    m_running = false;
    m_reply = nullptr;
    emit finished(outcome);
}
