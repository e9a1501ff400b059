#pragma once

#include "core/common/PictureLimits.h"
#include "modules/upload/PhotoTransfer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the public address of an uploaded file, within the preview's limits (the whole fetch
// within their time, redirects only to https or this computer), and tells whether the very bytes
// that were sent come back. Only then is the address worth putting into the ad.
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
    void redirected(const QUrl& target);
    void received();
    void answered();
    void stop(const QString& reason);
    void dropReply();
    void finish(const StepOutcome& outcome);
    QString shownAddress() const;

    PictureLimits m_limits;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QUrl m_address;
    QByteArray m_expected;
    QByteArray m_body;
    bool m_running = false;
};
