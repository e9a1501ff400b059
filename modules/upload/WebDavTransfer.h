#pragma once

#include "modules/upload/PhotoTransfer.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

// WebDAV over https (or http on this computer): PUT into the folder; when the server says the
// folder may be missing (409; 404 or 500 from some servers), MKCOL it level by level and PUT
// again, once. The password is given to the server that asks for it, once: asked again means
// it was not accepted.
class WebDavTransfer : public PhotoTransfer
{
    Q_OBJECT

public:
    // SERVER is the WebDAV folder's URL (checked by uploadAddress), FOLDER a path below it.
    WebDavTransfer(QUrl server, const QString& folder, QString user, QString password,
                   QObject* parent = nullptr);
    ~WebDavTransfer() override;

    void start(const QString& name, const QByteArray& bytes) override;
    void remove(const QString& name) override;
    void cancel() override;

    // Where NAME goes.
    QUrl fileAddress(const QString& name) const;

private:
    enum class Step { Put, MakeFolder, Delete };

    void put();
    void makeFolder(int level);
    void send(QNetworkReply* reply, Step step);
    void answered(QNetworkReply* reply, Step step);
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    void finish(const StepOutcome& outcome);
    QUrl folderAddress(int levels) const;

    QUrl m_server;
    QStringList m_folder;
    QString m_user;
    QString m_password;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QString m_name;
    QByteArray m_bytes;
    bool m_madeFolder = false;
    int m_level = 0;
    bool m_running = false;
};

// The seller's words for a transfer that ended with REPLY's error (none: a status the step does
// not take), at ADDRESS.
QString webFailure(QNetworkReply* reply, const QUrl& address);
