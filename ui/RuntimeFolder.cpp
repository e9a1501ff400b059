/*
 * Makes a per-user folder under the temporary directory and exports its path only after checking
 * what is really there.
 */
#include "ui/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void provideRuntimeFolder()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") +
                                                QFile::decodeName(user->pw_name));
    mkdir(folder.constData(), 0700);
    struct stat made = {};
    // An existing folder makes mkdir fail harmlessly, so this decides instead. lstat does not
    // follow a symbolic link, so a link is refused.
    if (lstat(folder.constData(), &made) != 0 || !S_ISDIR(made.st_mode) ||
        made.st_uid != geteuid() || (made.st_mode & 077) != 0)
        return;
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
#endif
}
