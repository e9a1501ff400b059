#include "modules/preview/PictureFetcher.h"

#include "core/common/WebAddress.h"
#include "modules/preview/PictureFailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

FetchedPicture failed(const QString& reason, bool passing = false)
{
    return {PictureStatus::failed(reason), {}, passing};
}

// The picture's own bytes decide its format, as in a browser; the type the server names only
// tells a picture the preview cannot read from something that is no picture at all.
FetchedPicture decodePicture(const QByteArray& data, const QString& contentType)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (reader.read(&image))
        return {PictureStatus::loaded(image.width()), image, false};
    if (contentType.startsWith(QLatin1String("image/"), Qt::CaseInsensitive))
        return failed(
            QCoreApplication::translate("PictureFetcher", "a picture the preview cannot show (%1)")
                .arg(contentType));
    return failed(QCoreApplication::translate("PictureFetcher", "not an image"));
}

} // namespace

PictureFetcher::PictureFetcher(PictureLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this))
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_decoders.setMaxThreadCount(1);
}

// Decoding may still run; its result is posted to this object, so it must end first.
PictureFetcher::~PictureFetcher()
{
    for (QNetworkReply* reply : m_transfers.keys()) {
        reply->disconnect(this);
        reply->abort();
    }
    m_decoders.waitForDone();
}

QNetworkRequest PictureFetcher::pictureRequest(const QUrl& address, const PictureLimits& limits)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setTransferTimeout(static_cast<int>(limits.timeout.count()));
    request.setRawHeader("Accept", "image/*,*/*;q=0.5");
    return request;
}

void PictureFetcher::fetch(const QUrl& address)
{
    if (m_pictures.contains(address))
        return;
    if (!isWebAddress(address)) {
        settle(address, failed(notWebAddressReason()));
        return;
    }
    m_pictures.insert(address, FetchedPicture{});
    m_waiting.enqueue(address);
    startWaiting();
}

FetchedPicture PictureFetcher::picture(const QUrl& address) const
{
    return m_pictures.value(address);
}

void PictureFetcher::forgetPassingFailures()
{
    m_pictures.removeIf([](const auto& entry) { return entry.value().passingFailure; });
}

void PictureFetcher::startWaiting()
{
    while (!m_waiting.isEmpty() && m_transfers.size() < m_limits.maxParallel)
        start(m_waiting.dequeue());
}

void PictureFetcher::start(const QUrl& address)
{
    QNetworkReply* reply = m_network->get(pictureRequest(address, m_limits));
    m_transfers.insert(reply, Transfer{address, {}, {}, {}});
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this, reply] { checkAnnouncedSize(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readSome(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

QString PictureFetcher::tooLargeReason() const
{
    const qint64 megabyte = 1024 * 1024;
    if (m_limits.maxBytes % megabyte == 0)
        return QCoreApplication::translate("PictureFetcher", "larger than %1 MB")
            .arg(m_limits.maxBytes / megabyte);
    return QCoreApplication::translate("PictureFetcher", "larger than %1 bytes")
        .arg(m_limits.maxBytes);
}

// A server that announces more than the limit is not read at all.
void PictureFetcher::checkAnnouncedSize(QNetworkReply* reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
        abortTransfer(reply, tooLargeReason());
}

void PictureFetcher::readSome(QNetworkReply* reply)
{
    auto transfer = m_transfers.find(reply);
    if (transfer == m_transfers.end() || !transfer->abortReason.isEmpty())
        return;
    transfer->data += reply->readAll();
    if (transfer->data.size() > m_limits.maxBytes)
        abortTransfer(reply, tooLargeReason());
}

void PictureFetcher::abortTransfer(QNetworkReply* reply, const QString& reason)
{
    auto transfer = m_transfers.find(reply);
    if (transfer == m_transfers.end() || !transfer->abortReason.isEmpty())
        return;
    transfer->abortReason = reason;
    transfer->data.clear();
    reply->abort();
}

void PictureFetcher::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    const Transfer transfer = m_transfers.take(reply);
    startWaiting();
    if (!transfer.abortReason.isEmpty()) {
        settle(transfer.address, failed(transfer.abortReason));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        const bool online =
            reply->error() != QNetworkReply::HostNotFoundError || computerIsOnline();
        const PictureFailure failure = pictureFailure(reply->error(), status, online);
        settle(transfer.address, failed(failure.reason, failure.passing));
        return;
    }
    decode(transfer.address, transfer.data + reply->readAll(),
           reply->header(QNetworkRequest::ContentTypeHeader).toString());
}

void PictureFetcher::decode(const QUrl& address, const QByteArray& data, const QString& contentType)
{
    m_decoders.start([this, address, data, contentType] {
        FetchedPicture picture = decodePicture(data, contentType);
        QMetaObject::invokeMethod(
            this, [this, address, picture] { settle(address, picture); }, Qt::QueuedConnection);
    });
}

void PictureFetcher::settle(const QUrl& address, FetchedPicture picture)
{
    m_pictures.insert(address, std::move(picture));
    emit pictureSettled(address);
}
