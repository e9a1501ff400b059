/*
 * Uploads or removes one file over SFTP without blocking the caller. start() and remove() both go
 * through run(), which hands work() to a fresh thread; work() connects, checks the host key, logs
 * in, then writes or unlinks. Progress, the host-key question and the outcome are queued back to
 * the object's own thread, where m_running decides whether they still count. Cancelling sets
 * m_cancelled and releases m_answered, so that both the copy loop and a thread waiting for an
 * answer notice it.
 */
#include "modules/upload/SftpTransfer.h"

#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <fcntl.h>

namespace {

constexpr long connectTimeoutSeconds = 15;
// Also the step at which work() looks for a cancel and reports progress.
constexpr qint64 chunk = 32 * 1024;

// Frees what libssh handed out, on every path.
struct Session
{
    ssh_session ssh = ssh_new();
    sftp_session sftp = nullptr;
    ~Session()
    {
        // The SFTP session runs over the SSH one, so it has to be freed while that still exists.
        if (sftp)
            sftp_free(sftp);
        if (ssh) {
            if (ssh_is_connected(ssh))
                ssh_disconnect(ssh);
            ssh_free(ssh);
        }
    }
};

QString sshError(ssh_session ssh)
{
    return QString::fromUtf8(ssh_get_error(ssh));
}

// "SHA256:..." of the server's host key, as ssh shows it.
QString fingerprint(ssh_session ssh)
{
    // The text stays empty when the key cannot be read or hashed. Key, hash and printed text are
    // separate libssh allocations, each with its own release call.
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(ssh, &key) != SSH_OK)
        return {};
    unsigned char* hash = nullptr;
    size_t length = 0;
    QString text;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) == 0) {
        char* printed = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, length);
        text = QString::fromLatin1(printed);
        ssh_string_free_char(printed);
        ssh_clean_pubkey_hash(&hash);
    }
    ssh_key_free(key);
    return text;
}

} // namespace

SftpTransfer::SftpTransfer(QString server, QString folder, QString user, HostKeyQuestion askHostKey,
                           QObject* parent)
    : PhotoTransfer(parent), m_folder(std::move(folder)), m_user(std::move(user)),
      m_askHostKey(std::move(askHostKey))
{
    // Only a number from 1 to 65535 after the last colon is split off: "host:2222" gives "host"
    // and port 2222, while "host:70000" stays whole as the host and the port keeps its default of
    // 22.
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    bool number = false;
    const int port = colon > 0 ? server.mid(colon + 1).toInt(&number) : 0;
    if (number && port > 0 && port < 65536) {
        m_host = server.left(colon);
        m_port = port;
    } else {
        m_host = server;
    }
}

SftpTransfer::~SftpTransfer()
{
    // The thread works on this object's members, so it must have ended before they go. The flag
    // stops it at its next check; the release wakes it if it is waiting in trustNewKey().
    m_cancelled = true;
    m_answered.release();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void SftpTransfer::start(const QString& name, const QByteArray& bytes)
{
    run(name, bytes, false);
}

void SftpTransfer::remove(const QString& name)
{
    run(name, {}, true);
}

void SftpTransfer::run(const QString& name, const QByteArray& bytes, bool removing)
{
    // A cancelled run may still be winding down in its thread. It is waited for before m_cancelled
    // is cleared, or it would miss its cancel and go on; the caller blocks meanwhile.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    m_cancelled = false;
    m_running = true;
    // An answer left over from a cancelled question must not answer the next one.
    m_answered.tryAcquire(m_answered.available());
    m_thread = QThread::create([this, name, bytes, removing] {
        const StepOutcome outcome = work(name, bytes, removing);
        QMetaObject::invokeMethod(
            this, [this, outcome] { ended(outcome); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void SftpTransfer::cancel()
{
    if (!m_running)
        return;
    // finished goes out at once, without waiting for the thread, which may sit in a blocking
    // libssh call and stops at its next look at m_cancelled.
    m_cancelled = true;
    m_answered.release();
    m_running = false;
    emit finished(StepOutcome::cancelled());
}

void SftpTransfer::ended(const StepOutcome& outcome)
{
    // When cancel() has already reported the end, the outcome the thread still delivers is
    // dropped, so finished does not come twice.
    if (!m_running)
        return;
    m_running = false;
    emit finished(outcome);
}

void SftpTransfer::reportProgress(qint64 sent, qint64 total)
{
    // Called on the worker thread. m_running is a plain bool, so it is read only inside the queued
    // call, on the object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, sent, total] {
            if (m_running)
                emit progress(sent, total);
        },
        Qt::QueuedConnection);
}

// Asked on the window's thread; this thread waits for the answer, or for Cancel.
bool SftpTransfer::trustNewKey(const QString& text)
{
    m_trusted = false;
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // Without a question function the answer is no. The release comes after the answer is
            // stored, since it lets the waiting thread read it.
            m_trusted = m_running && m_askHostKey && m_askHostKey(text);
            m_answered.release();
        },
        Qt::QueuedConnection);
    m_answered.acquire();
    // A cancel ends the wait too, so a Yes counts only while m_cancelled is unset.
    return m_trusted && !m_cancelled;
}

StepOutcome SftpTransfer::work(const QString& name, const QByteArray& bytes, bool removing)
{
    Session session;
    ssh_session ssh = session.ssh;
    if (!ssh)
        return StepOutcome::failed(tr("The SFTP connection could not be set up"));
    const QByteArray host = m_host.toUtf8();
    const QByteArray user = m_user.toUtf8();
    // The seller's own ~/.ssh (by $HOME), not that of the account's passwd entry.
    const QByteArray sshFolder = QFile::encodeName(QDir::home().filePath(QStringLiteral(".ssh")));
    const QByteArray knownHosts = sshFolder + "/known_hosts";
    const unsigned int port = unsigned(m_port);
    const long timeout = connectTimeoutSeconds;
    const bool no = false;
    ssh_options_set(ssh, SSH_OPTIONS_HOST, host.constData());
    ssh_options_set(ssh, SSH_OPTIONS_PORT, &port);
    ssh_options_set(ssh, SSH_OPTIONS_USER, user.constData());
    ssh_options_set(ssh, SSH_OPTIONS_SSH_DIR, sshFolder.constData());
    ssh_options_set(ssh, SSH_OPTIONS_KNOWNHOSTS, knownHosts.constData());
    ssh_options_set(ssh, SSH_OPTIONS_TIMEOUT, &timeout);
    // Keeps libssh from applying the ssh config files on top of the options set here.
    ssh_options_set(ssh, SSH_OPTIONS_PROCESS_CONFIG, &no);

    const QString where = m_port == 22 ? m_host : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
    if (ssh_connect(ssh) != SSH_OK)
        return StepOutcome::failed(tr("%1 could not be reached: %2").arg(where, sshError(ssh)));

    const QString print = fingerprint(ssh);
    // The key is judged before the login, so a server that is not accepted gets no login attempt.
    switch (ssh_session_is_known_server(ssh)) {
    case SSH_KNOWN_HOSTS_OK:
        break;
    case SSH_KNOWN_HOSTS_CHANGED:
    case SSH_KNOWN_HOSTS_OTHER:
        return StepOutcome::failed(
            tr("The host key of %1 is not the one in %2: it is now %3. Someone may be listening "
               "in, or the server was set up anew; nothing was sent. If its owner confirms the "
               "new key, remove the old line from that file and try again")
                .arg(where, QDir::toNativeSeparators(QFile::decodeName(knownHosts)), print));
    case SSH_KNOWN_HOSTS_UNKNOWN:
    case SSH_KNOWN_HOSTS_NOT_FOUND:
        // A No ends as cancelled rather than failed, so UploadJob closes without an error message.
        if (!trustNewKey(
                tr("The server %1 is not known yet. Its host key's fingerprint is\n\n"
                   "%2\n\nTrust it only when it is the one the server's owner gives. "
                   "Trust it and remember it in %3?")
                    .arg(where, print, QDir::toNativeSeparators(QFile::decodeName(knownHosts)))))
            return StepOutcome::cancelled();
        if (ssh_session_update_known_hosts(ssh) != SSH_OK)
            return StepOutcome::failed(
                tr("The host key could not be written to %1: %2")
                    .arg(QDir::toNativeSeparators(QFile::decodeName(knownHosts)), sshError(ssh)));
        break;
    default:
        return StepOutcome::failed(
            tr("The host key of %1 could not be checked: %2").arg(where, sshError(ssh)));
    }
    if (m_cancelled)
        return StepOutcome::cancelled();

    if (ssh_userauth_publickey_auto(ssh, nullptr, nullptr) != SSH_AUTH_SUCCESS)
        return StepOutcome::refusedLogin(
            tr("%1 did not accept %2 with the keys of ssh-agent or ~/.ssh (a key with a "
               "passphrase must be added to ssh-agent with ssh-add)")
                .arg(where, m_user));

    session.sftp = sftp_new(ssh);
    if (!session.sftp || sftp_init(session.sftp) != SSH_OK)
        return StepOutcome::failed(tr("%1 offers no SFTP: %2").arg(where, sshError(ssh)));

    QString path;
    for (const QString& part : m_folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Grows the path part by part, since mkdir makes one level only: "/srv/photos" gives
        // "/srv", then "/srv/photos"; "photos/ads" gives "photos", then "photos/ads". Removing
        // needs the path but makes no folders.
        path = path.isEmpty() && !m_folder.startsWith(QLatin1Char('/')) ? part : path + '/' + part;
        if (removing)
            continue;
        // Servers of SFTP version 3 commonly answer an existing folder with the general
        // SSH_FX_FAILURE, so that is let through too; a folder that is really missing shows up
        // when the file is opened.
        if (sftp_mkdir(session.sftp, QFile::encodeName(path).constData(), 0755) != SSH_OK &&
            sftp_get_error(session.sftp) != SSH_FX_FILE_ALREADY_EXISTS &&
            sftp_get_error(session.sftp) != SSH_FX_FAILURE)
            return StepOutcome::failed(
                tr("The folder %1 could not be made on %2: %3").arg(path, where, sshError(ssh)));
    }
    const QByteArray file = QFile::encodeName(path.isEmpty() ? name : path + '/' + name);
    if (removing) {
        // A file that is already gone counts as removed.
        if (sftp_unlink(session.sftp, file.constData()) != SSH_OK &&
            sftp_get_error(session.sftp) != SSH_FX_NO_SUCH_FILE)
            return StepOutcome::failed(tr("%1 could not be removed from %2: %3")
                                           .arg(QFile::decodeName(file), where, sshError(ssh)));
        return StepOutcome::done();
    }
    sftp_file remote =
        sftp_open(session.sftp, file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!remote)
        return StepOutcome::failed(tr("%1 could not be written on %2: %3")
                                       .arg(QFile::decodeName(file), where, sshError(ssh)));
    qint64 sent = 0;
    // 70,000 bytes go as 32,768, 32,768 and 4,464. Empty BYTES skip the loop and leave an empty
    // file.
    while (sent < bytes.size()) {
        if (m_cancelled) {
            // The half-written file is closed and then unlinked, rather than left under its final
            // name.
            sftp_close(remote);
            sftp_unlink(session.sftp, file.constData());
            return StepOutcome::cancelled();
        }
        const qint64 part = std::min(chunk, bytes.size() - sent);
        if (sftp_write(remote, bytes.constData() + sent, size_t(part)) != part) {
            sftp_close(remote);
            return StepOutcome::failed(tr("%1 could not be written on %2: %3")
                                           .arg(QFile::decodeName(file), where, sshError(ssh)));
        }
        sent += part;
        reportProgress(sent, bytes.size());
    }
    // The server can still report an error when the file is closed, so success depends on this
    // result too.
    if (sftp_close(remote) != SSH_OK)
        return StepOutcome::failed(tr("%1 could not be written on %2: %3")
                                       .arg(QFile::decodeName(file), where, sshError(ssh)));
    return StepOutcome::done();
}
