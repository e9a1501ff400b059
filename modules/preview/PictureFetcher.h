#pragma once

#include "core/preview/PreviewOptions.h"
#include "modules/preview/FetchedPicture.h"
#include "modules/preview/PictureBudget.h"

#include <QHash>
#include <QNetworkRequest>
#include <QObject>
#include <QQueue>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the ad's pictures for the preview, the only part of the program that uses the network.
// Only http and https addresses are fetched, a few at a time, each within a time for the whole
// transfer and a size limit however the body comes; redirects are followed as a browser does, never
// from https to http. Whatever comes back is decoded away from the window's thread and kept for the
// rest of the run, failures included, so each address is fetched once.
class PictureFetcher : public QObject
{
    Q_OBJECT

public:
    explicit PictureFetcher(PictureLimits limits = {}, QObject* parent = nullptr);
    ~PictureFetcher() override;

    // Starts fetching ADDRESS unless it is known already. Any address that is not http or https
    // fails at once as "not a web address", without a request.
    void fetch(const QUrl& address);

    // What is known of ADDRESS; an address never asked for counts as loading.
    FetchedPicture picture(const QUrl& address) const;
    QHash<QUrl, FetchedPicture> pictures() const { return m_pictures; }

    // Forgets failures that may pass (timed out, no network, server errors), so the next fetch of
    // those addresses tries again.
    void forgetPassingFailures();

    // Lets go of every decoded picture and gives their room back (the preview closed); lasting
    // failures stay known. The next fetch of those addresses fetches them again.
    void releasePictures();
    qint64 decodedPixels() const { return m_budget->pixelsTaken(); }

    // The request sent for ADDRESS.
    static QNetworkRequest pictureRequest(const QUrl& address);

    QNetworkAccessManager* network() const { return m_network; }
    int transfersRunning() const { return static_cast<int>(m_transfers.size()); }

signals:
    // ADDRESS is loaded or has failed.
    void pictureSettled(const QUrl& address);

private:
    struct Transfer
    {
        QUrl address;
        QByteArray data;
        QString contentType;
        // Set when the fetcher itself ended the transfer; passing: worth trying again later.
        QString abortReason;
        bool abortPassing = false;
    };

    void startWaiting();
    void start(const QUrl& address);
    void checkAnnouncedSize(QNetworkReply* reply);
    void readSome(QNetworkReply* reply);
    void finished(QNetworkReply* reply);
    void abortTransfer(QNetworkReply* reply, const QString& reason, bool passing = false);
    void decode(const QUrl& address, const QByteArray& data, const QString& contentType);
    void settle(const QUrl& address, FetchedPicture picture);
    QString tooLargeReason() const;
    QString tookTooLongReason() const;
    std::shared_ptr<PictureBudget> newBudget() const;

    PictureLimits m_limits;
    QNetworkAccessManager* m_network;
    QHash<QUrl, FetchedPicture> m_pictures;
    QQueue<QUrl> m_waiting;
    QHash<QNetworkReply*, Transfer> m_transfers;
    // Shared with the decodings under way; a new one once the pictures are let go.
    std::shared_ptr<PictureBudget> m_budget;
    int m_generation = 0;
    QThreadPool m_decoders;
};
