#pragma once

#include "core/preview/PreviewOptions.h"
#include "modules/upload/PhotoTransfer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the public address of an uploaded file, within the preview's limits, and tells whether
// the very bytes that were sent come back. Only then is the address worth putting into the ad.
class PublicCheck : public QObject
{
    Q_OBJECT

public:
    PublicCheck(PictureLimits limits, QObject* parent = nullptr);
    ~PublicCheck() override;

    void start(const QUrl& address, const QByteArray& expected);
    void cancel();

signals:
    void finished(const StepOutcome& outcome);

private:
    void received();
    void answered();
    void finish(const StepOutcome& outcome);

    PictureLimits m_limits;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QUrl m_address;
    QByteArray m_expected;
    QByteArray m_body;
    bool m_running = false;
};
