#include "modules/upload/PublicCheck.h"

#include "modules/upload/WebDavTransfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

PublicCheck::PublicCheck(PictureLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this))
{
    m_network->setAutoDeleteReplies(true);
}

PublicCheck::~PublicCheck()
{
    m_running = false;
    if (m_reply)
        m_reply->abort();
}

void PublicCheck::start(const QUrl& address, const QByteArray& expected)
{
    m_address = address;
    m_expected = expected;
    m_body.clear();
    m_running = true;
    QNetworkRequest request(address);
    request.setTransferTimeout(int(m_limits.timeout.count()));
    // Never from a cache: the server itself must show the file.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &PublicCheck::received);
    connect(m_reply, &QNetworkReply::finished, this, &PublicCheck::answered);
}

void PublicCheck::received()
{
    if (!m_reply)
        return;
    m_body += m_reply->read(m_limits.maxBytes + 1 - m_body.size());
    if (m_body.size() > m_limits.maxBytes) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->abort();
        finish(StepOutcome::failed(
            tr("The public address %1 does not show the uploaded file: it sends more than %2 MB")
                .arg(m_address.toDisplayString())
                .arg(m_limits.maxBytes / (1024 * 1024))));
    }
}

void PublicCheck::answered()
{
    QNetworkReply* reply = m_reply;
    if (!m_running || !reply)
        return;
    received();
    if (!m_running)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError &&
        reply->error() != QNetworkReply::ContentNotFoundError &&
        reply->error() != QNetworkReply::ContentAccessDenied)
        return finish(StepOutcome::failed(webFailure(reply, m_address)));
    if (status != 200)
        return finish(StepOutcome::failed(
            tr("The public address %1 does not show the uploaded file: the server answered %2 %3")
                .arg(m_address.toDisplayString())
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())));
    if (m_body != m_expected)
        return finish(StepOutcome::failed(
            tr("The public address %1 does not show the uploaded file: it sends other bytes")
                .arg(m_address.toDisplayString())));
    finish(StepOutcome::done());
}

void PublicCheck::cancel()
{
    if (!m_running)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    m_running = false;
    if (reply)
        reply->abort();
    emit finished(StepOutcome::cancelled());
}

void PublicCheck::finish(const StepOutcome& outcome)
{
    m_running = false;
    m_reply = nullptr;
    emit finished(outcome);
}
