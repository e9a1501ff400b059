#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Tests of folders the program may not write need a user the permissions hold for. Root ignores
// them, so as root (CI) the child runs as the user "nobody"; anyone else is such a user already.
namespace AnotherUser {

inline constexpr uid_t nobody = 65534;

inline bool testsRunAsRoot()
{
    return ::geteuid() == 0;
}

// Starts `program` as a user that file permissions hold for.
inline void start(QProcess& process, const QString& program, const QStringList& arguments)
{
    if (!testsRunAsRoot()) {
        process.start(program, arguments);
        return;
    }
    const QString id = QString::number(nobody);
    process.start(QStringLiteral("setpriv"),
                  QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} +
                      arguments);
}

} // namespace AnotherUser
