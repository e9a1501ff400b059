/*
 * Uploads or deletes one file over WebDAV as a chain of requests. start() and remove() issue the
 * first one, send() ties its end to answered(), and that either issues the next request or ends
 * the chain through finish(). m_running tells whether a chain is under way, m_reply which request
 * it waits for; the name and bytes are kept so that the PUT can be repeated after folders were
 * made. webFailure() puts a reply's error into words.
 */
#include "modules/upload/WebDavTransfer.h"

#include "modules/upload/ElidedValue.h"
#include "modules/upload/UploadAddress.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Without a byte moving for this long, the transfer is given up.
constexpr int stallTimeout = 30'000;

// Gives 0 when no HTTP answer arrived, as after a failed connection; the callers rely on that.
int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QNetworkRequest request(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(stallTimeout);
    // A redirect would send the photo (and the password) somewhere the seller did not name.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    return request;
}

} // namespace

QString webFailure(QNetworkReply* reply, const QUrl& address)
{
    // Leaves out a user name or password written into the address, so the message does not show
    // them.
    const QString where = elidedValue(address.toDisplayString(QUrl::RemoveUserInfo));
    const int status = statusOf(reply);
    switch (reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("WebDavTransfer",
                                           "The secure connection to %1 failed: %2")
            .arg(where, reply->errorString());
    case QNetworkReply::AuthenticationRequiredError:
        return QCoreApplication::translate(
                   "WebDavTransfer", "The server did not accept the user name or password for %1")
            .arg(where);
    // The stall timeout aborts the request, which Qt can report as a cancelled operation; hence
    // the same words for both.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QCoreApplication::translate("WebDavTransfer", "The server at %1 stopped answering")
            .arg(where);
    default:
        break;
    }
    // Also reached without a network error: redirects are not followed, so a 301 arrives here as
    // an ordinary answer the step does not take.
    if (status != 0)
        return QCoreApplication::translate("WebDavTransfer", "The server answered %1 %2 for %3")
            .arg(status)
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), where);
    return QCoreApplication::translate("WebDavTransfer", "%1 could not be reached: %2")
        .arg(where, reply->errorString());
}

// Empty parts are dropped: "/ads//2024/" becomes "ads" and "2024". An empty folder gives an empty
// list, and then no folder is ever made.
WebDavTransfer::WebDavTransfer(QUrl server, const QString& folder, QString user, QString password,
                               QObject* parent)
    : PhotoTransfer(parent), m_server(std::move(server)),
      m_folder(folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)), m_user(std::move(user)),
      m_password(std::move(password)), m_network(new QNetworkAccessManager(this))
{
    // Each reply is deleted by the manager after it has finished, so m_reply is a QPointer that
    // becomes null with it.
    m_network->setAutoDeleteReplies(true);
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this,
            &WebDavTransfer::authenticate);
}

WebDavTransfer::~WebDavTransfer()
{
    // abort() emits finished at once. With m_running already false, answered() returns before it
    // touches anything or emits from an object being destroyed.
    m_running = false;
    if (m_reply)
        m_reply->abort();
}

// The address of the first LEVELS parts of the folder: for "ads/2024", 1 gives "ads" below the
// server and 2 gives "ads/2024".
QUrl WebDavTransfer::folderAddress(int levels) const
{
    return addressBelow(m_server, QStringList(m_folder.mid(0, levels)).join(QLatin1Char('/')));
}

QUrl WebDavTransfer::fileAddress(const QString& name) const
{
    return addressBelow(folderAddress(int(m_folder.size())), name);
}

void WebDavTransfer::start(const QString& name, const QByteArray& bytes)
{
    m_name = name;
    m_bytes = bytes;
    m_madeFolder = false;
    m_running = true;
    put();
}

void WebDavTransfer::put()
{
    QNetworkRequest put = request(fileAddress(m_name));
    put.setHeader(QNetworkRequest::ContentTypeHeader, m_name.endsWith(QLatin1String(".png"))
                                                          ? QByteArray("image/png")
                                                          : QByteArray("image/jpeg"));
    QNetworkReply* reply = m_network->put(put, m_bytes);
    // A finished request reports 0 of 0 at its end: no news for the seller.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            emit progress(sent, total);
    });
    send(reply, Step::Put);
}

// Makes one level per request, because MKCOL needs the parent to exist. For "ads/2024" where "ads"
// is there already: PUT 409, MKCOL "ads" 405, MKCOL "ads/2024" 201, then PUT again.
void WebDavTransfer::makeFolder(int level)
{
    m_level = level;
    QUrl folder = folderAddress(level);
    folder.setPath(folder.path() + QLatin1Char('/'));
    send(m_network->sendCustomRequest(request(folder), "MKCOL"), Step::MakeFolder);
}

void WebDavTransfer::remove(const QString& name)
{
    m_name = name;
    m_running = true;
    send(m_network->deleteResource(request(fileAddress(name))), Step::Delete);
}

void WebDavTransfer::send(QNetworkReply* reply, Step step)
{
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, step] { answered(reply, step); });
}

void WebDavTransfer::answered(QNetworkReply* reply, Step step)
{
    if (!m_running)
        return;
    const int status = statusOf(reply);
    // cancel() empties m_reply before it aborts, so this is its own abort coming back and cancel()
    // reports the outcome. A stall timeout leaves m_reply set and goes on to be reported as a
    // failure.
    if (reply->error() == QNetworkReply::OperationCanceledError && status == 0 && m_reply.isNull())
        return;
    switch (step) {
    case Step::Put:
        // A folder on the way may be missing: 409 by the WebDAV rules, 404 from servers built
        // on Go's WebDAV package, 500 from nginx without create_full_put_path. Tried once.
        if ((status == 409 || status == 404 || status == 500) && !m_madeFolder &&
            !m_folder.isEmpty()) {
            // Set before the first MKCOL, so a second PUT with the same status ends as a failure
            // instead of going round again.
            m_madeFolder = true;
            makeFolder(1);
            return;
        }
        if (status == 200 || status == 201 || status == 204)
            return finish(StepOutcome::done());
        break;
    case Step::MakeFolder:
        // 405: it is there already.
        if (status == 201 || status == 405) {
            if (m_level < m_folder.size())
                makeFolder(m_level + 1);
            else
                put();
            return;
        }
        break;
    case Step::Delete:
        // 404 means the file is not there, which is what a removal wants.
        if (status == 200 || status == 204 || status == 404)
            return finish(StepOutcome::done());
        break;
    }
    // Kept apart from other failures so that the receiver can drop the refused password, as the
    // settings dialog does.
    if (reply->error() == QNetworkReply::AuthenticationRequiredError)
        return finish(StepOutcome::refusedLogin(webFailure(reply, reply->url())));
    finish(StepOutcome::failed(webFailure(reply, reply->url())));
}

// Asked once per request: the user name and password go to the server the seller named. Asked
// again for the same request means they were refused; giving nothing ends it with 401.
void WebDavTransfer::authenticate(QNetworkReply* reply, QAuthenticator* authenticator)
{
    if (reply->property("plakaroAnswered").toBool())
        return;
    // The mark sits on the reply, not on the transfer, so the next request of the chain may give
    // the password again.
    reply->setProperty("plakaroAnswered", true);
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

void WebDavTransfer::cancel()
{
    if (!m_running)
        return;
    QNetworkReply* reply = m_reply;
    // Must come before abort(), which calls answered() at once: the empty m_reply is how that call
    // knows the cancel.
    m_reply = nullptr;
    if (reply)
        reply->abort();
    finish(StepOutcome::cancelled());
}

void WebDavTransfer::finish(const StepOutcome& outcome)
{
    // The state is cleared before the signal, so a receiver can start the next request from its
    // slot without having it wiped afterwards.
    m_running = false;
    m_reply = nullptr;
    emit finished(outcome);
}
