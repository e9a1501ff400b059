#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// OpenSSH's sshd on 127.0.0.1 and a free port, with a host key made for this run, offering only
// SFTP to the user it runs as (as root: "nobody", see AnotherUser.h), who logs in with the client
// key it writes into $HOME/.ssh/id_ed25519. Started by the constructor, stopped by the destructor.
//
// A Confined account is the one web hosts give: sshd runs as root and locks "nobody" into a
// folder of its own (ChrootDirectory), where the home folder is "/" and absolute paths are not
// those of this computer. That takes root; anyone else gets an error().
class LocalSshServer
{
public:
    enum class Account { Own, Confined };

    explicit LocalSshServer(Account account = Account::Own);
    ~LocalSshServer();

    bool running() const { return m_running; }
    QString error() const { return m_error; }

    // "127.0.0.1:<port>", as the upload settings name it.
    QString server() const;
    quint16 port() const { return m_port; }
    // The user that logs in.
    QString user() const;
    // A folder the user may write, as an absolute path the server understands.
    QString folder() const;
    // Where PATH, as the server understands it, is on this computer.
    QString localPath(const QString& path) const;
    // The host key's fingerprint as ssh-keygen shows it ("SHA256:...").
    QString fingerprint() const { return m_fingerprint; }
    // A known_hosts line for this server's address with another key.
    QString otherKeyLine() const;

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    bool makeKeys();
    QString configuration() const;
    bool prepareConfinement();
    bool handOverToNobody();
    void startAndWait();

    Account m_account;
    QTemporaryDir m_dir;
    quint16 m_port = 0;
    QProcess m_sshd;
    QString m_fingerprint;
    QString m_otherKey;
    bool m_running = false;
    QString m_error;
};
