#include "modules/preview/PictureFetcher.h"

#include "core/common/CappedRead.h"
#include "core/common/WebAddress.h"
#include "modules/preview/PictureFailure.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr qint64 readBufferBytes = 256 * 1024;

FetchedPicture failed(const QString& reason, bool passing = false)
{
    return {PictureStatus::failed(reason), {}, passing, {}};
}

QString notShownReason(QSize size, const PictureBudget& budget)
{
    return QCoreApplication::translate(
               "PictureFetcher", "not shown: %1 × %2 pixels, more than the preview has room for "
                                 "(%3 megapixels, %4 MB for all its pictures)")
        .arg(size.width())
        .arg(size.height())
        .arg(QLocale().toString(static_cast<double>(budget.maxPixels()) / 1e6, 'g', 3))
        .arg(budget.maxBytes() / (1024 * 1024));
}

FetchedPicture notAPicture(const QString& contentType)
{
    if (contentType.startsWith(QLatin1String("image/"), Qt::CaseInsensitive))
        return failed(
            QCoreApplication::translate("PictureFetcher", "a picture the preview cannot show (%1)")
                .arg(contentType));
    return failed(QCoreApplication::translate("PictureFetcher", "not an image"));
}

// A picture whose size the reader does not know before decoding: decoded whole, then kept only
// as far as the budget goes.
FetchedPicture fitDecoded(QImage image, PictureBudget& budget)
{
    const QSize size = image.size();
    const QSize room = budget.take(size);
    if (room.isEmpty())
        return {PictureStatus::loaded(size.width()), {}, false, notShownReason(size, budget)};
    if (room != size)
        image = image.scaled(room, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {PictureStatus::loaded(size.width()), image, false, {}};
}

// The picture's own bytes decide its format, as in a browser; the type the server names only
// tells a picture the preview cannot read from something that is no picture at all. The budget
// decides the size it is decoded at, before any pixel is.
FetchedPicture decodePicture(const QByteArray& data, const QString& contentType,
                             PictureBudget& budget)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    QImage image;
    if (!size.isValid()) {
        if (!reader.read(&image))
            return notAPicture(contentType);
        return fitDecoded(std::move(image), budget);
    }
    const QSize room = budget.take(size);
    if (room.isEmpty()) {
        // Only a picture can be too large; anything else still says what it is.
        if (!reader.canRead())
            return notAPicture(contentType);
        return {PictureStatus::loaded(size.width()), {}, false, notShownReason(size, budget)};
    }
    if (room != size)
        reader.setScaledSize(room);
    if (reader.read(&image))
        return {PictureStatus::loaded(size.width()), image, false, {}};
    budget.giveBack(room);
    return notAPicture(contentType);
}

} // namespace

PictureFetcher::PictureFetcher(PictureLimits limits, QObject* parent)
    : QObject(parent), m_limits(limits), m_network(new QNetworkAccessManager(this)),
      m_budget(newBudget())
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

std::shared_ptr<PictureBudget> PictureFetcher::newBudget() const
{
    return std::make_shared<PictureBudget>(m_limits.maxDecodedPixels, m_limits.maxDecodedBytes);
}

// Pictures still being decoded belong to the pictures let go: they are dropped when they come.
void PictureFetcher::releasePictures()
{
    ++m_generation;
    m_budget = newBudget();
    m_pictures.removeIf([](const auto& entry) {
        return entry.value().status.state != PictureStatus::State::Failed ||
               entry.value().passingFailure;
    });
    for (const Transfer& transfer : std::as_const(m_transfers))
        m_pictures.insert(transfer.address, FetchedPicture{});
    for (const QUrl& address : std::as_const(m_waiting))
        m_pictures.insert(address, FetchedPicture{});
}

QNetworkRequest PictureFetcher::pictureRequest(const QUrl& address)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    // The fetcher times the whole transfer itself: an idle timer would wait for ever on a server
    // that sends a byte now and then.
    request.setTransferTimeout(0);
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
    QNetworkReply* reply = m_network->get(pictureRequest(address));
    // Qt's own buffer stays small, so a body larger than the limit is never read in whole
    // before the fetcher sees it.
    reply->setReadBufferSize(readBufferBytes);
    m_transfers.insert(reply, Transfer{address, {}, {}, {}, false});
    QTimer::singleShot(m_limits.timeout, reply,
                       [this, reply] { abortTransfer(reply, tookTooLongReason(), true); });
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

QString PictureFetcher::tookTooLongReason() const
{
    const auto ms = m_limits.timeout.count();
    if (ms % 1000 == 0)
        return QCoreApplication::translate("PictureFetcher", "took longer than %1 s")
            .arg(ms / 1000);
    return QCoreApplication::translate("PictureFetcher", "took longer than %1 ms").arg(ms);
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
    if (!readWithin(*reply, transfer->data, m_limits.maxBytes))
        abortTransfer(reply, tooLargeReason());
}

void PictureFetcher::abortTransfer(QNetworkReply* reply, const QString& reason, bool passing)
{
    auto transfer = m_transfers.find(reply);
    if (transfer == m_transfers.end() || !transfer->abortReason.isEmpty())
        return;
    transfer->abortReason = reason;
    transfer->abortPassing = passing;
    transfer->data.clear();
    reply->abort();
}

void PictureFetcher::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    const Transfer transfer = m_transfers.take(reply);
    startWaiting();
    if (!transfer.abortReason.isEmpty()) {
        settle(transfer.address, failed(transfer.abortReason, transfer.abortPassing));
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
    QByteArray data = transfer.data;
    if (!readWithin(*reply, data, m_limits.maxBytes)) {
        settle(transfer.address, failed(tooLargeReason()));
        return;
    }
    decode(transfer.address, data, reply->header(QNetworkRequest::ContentTypeHeader).toString());
}

void PictureFetcher::decode(const QUrl& address, const QByteArray& data, const QString& contentType)
{
    const int generation = m_generation;
    m_decoders.start([this, address, data, contentType, budget = m_budget, generation] {
        FetchedPicture picture = decodePicture(data, contentType, *budget);
        QMetaObject::invokeMethod(
            this,
            [this, address, picture, generation] {
                // Pictures let go meanwhile are not taken back.
                if (generation == m_generation)
                    settle(address, picture);
            },
            Qt::QueuedConnection);
    });
}

void PictureFetcher::settle(const QUrl& address, FetchedPicture picture)
{
    m_pictures.insert(address, std::move(picture));
    emit pictureSettled(address);
}
