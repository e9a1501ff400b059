#pragma once

#include "modules/upload/PhotoTransfer.h"

#include <QSemaphore>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// SFTP with libssh, on a thread of its own (libssh blocks). The server's host key is checked
// against ~/.ssh/known_hosts: a known key goes on; an unknown one is shown to the seller with its
// SHA256 fingerprint and written there only after Yes; a changed one refuses. The login uses the
// seller's ssh-agent or their key file in ~/.ssh; no password.
class SftpTransfer : public PhotoTransfer
{
    Q_OBJECT

public:
    // Asked on the window's thread with the question's text; true: trust the key.
    using HostKeyQuestion = std::function<bool(const QString& text)>;

    // SERVER is "host" or "host:port"; FOLDER is below the login's home, or absolute.
    SftpTransfer(QString server, QString folder, QString user, HostKeyQuestion askHostKey,
                 QObject* parent = nullptr);
    ~SftpTransfer() override;

    void start(const QString& name, const QByteArray& bytes) override;
    void remove(const QString& name) override;
    void cancel() override;

private:
    struct Job;

    void run(const QString& name, const QByteArray& bytes, bool removing);
    StepOutcome work(const QString& name, const QByteArray& bytes, bool removing);
    bool trustNewKey(const QString& text);
    void reportProgress(qint64 sent, qint64 total);
    void ended(const StepOutcome& outcome);

    QString m_host;
    int m_port = 22;
    QString m_folder;
    QString m_user;
    HostKeyQuestion m_askHostKey;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_trusted{false};
    QSemaphore m_answered;
    bool m_running = false;
};
