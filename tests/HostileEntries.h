#pragma once

#include "tests/AnotherUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Entries a hostile user may leave where the program keeps a file: a FIFO, a folder, a link to a
// device, links to or from a file of another user. Each is made for real, with real owners.
namespace HostileEntries {

enum class Kind { Fifo, Folder, DeviceLink, LinkToForeignFile, ForeignLink };

inline const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Fifo:
        return "FIFO";
    case Kind::Folder:
        return "folder";
    case Kind::DeviceLink:
        return "link to a null device";
    case Kind::LinkToForeignFile:
        return "own link to another user's file";
    case Kind::ForeignLink:
        return "another user's link to an own file";
    }
    return "";
}

// The kinds this user can make: giving a link to another user takes root.
inline QList<Kind> kinds()
{
    QList<Kind> all{Kind::Fifo, Kind::Folder, Kind::DeviceLink, Kind::LinkToForeignFile};
    if (AnotherUser::testsRunAsRoot())
        all << Kind::ForeignLink;
    return all;
}

inline QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// A file of another user holding SECRET (as root: made here and given to "nobody"; otherwise
// /etc/passwd, which root owns, and SECRET is then its first bytes).
inline QString foreignFile(const QString& folder, QByteArray& secret)
{
    if (!AnotherUser::testsRunAsRoot()) {
        QFile passwd(QStringLiteral("/etc/passwd"));
        if (passwd.open(QIODevice::ReadOnly))
            secret = passwd.read(8);
        return passwd.fileName();
    }
    const QString path = QDir(folder).filePath(QStringLiteral("foreign-secret"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(secret);
    file.close();
    if (::chown(encoded(path).constData(), AnotherUser::nobody, AnotherUser::nobody) != 0)
        return {};
    return path;
}

// Makes an entry of KIND at PATH; the files it points to lie in SPARE (a folder apart). SECRET is
// what a link's target holds, which the program must never show or replace.
inline bool plant(Kind kind, const QString& path, const QString& spare, QByteArray& secret)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkpath(spare);
    secret = "secret of another user";
    switch (kind) {
    case Kind::Fifo:
        return ::mkfifo(encoded(path).constData(), 0600) == 0;
    case Kind::Folder:
        return QDir().mkpath(path);
    case Kind::DeviceLink: {
        secret.clear();
        // Root links to a null device of the test's own, never to the system's: a program that
        // wrongly saved through the link would replace the node it points to.
        if (!AnotherUser::testsRunAsRoot())
            return QFile::link(QStringLiteral("/dev/null"), path);
        QString node = QDir(spare).filePath(QStringLiteral("null-device"));
        while (QFileInfo::exists(node))
            node += u'-';
        return ::mknod(encoded(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
               QFile::link(node, path);
    }
    case Kind::LinkToForeignFile: {
        const QString target = foreignFile(spare, secret);
        return !target.isEmpty() && QFile::link(target, path);
    }
    case Kind::ForeignLink: {
        const QString target = QDir(spare).filePath(QStringLiteral("own-file"));
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(secret) != secret.size())
            return false;
        file.close();
        return QFile::link(target, path) &&
               ::lchown(encoded(path).constData(), AnotherUser::nobody, AnotherUser::nobody) == 0;
    }
    }
    return false;
}

// What the entry is now, to compare before and after: its type and, for links, the target's
// bytes.
inline QByteArray fingerprint(const QString& path)
{
    struct stat st = {};
    if (::lstat(encoded(path).constData(), &st) != 0)
        return "missing";
    QByteArray print =
        QByteArray::number(st.st_mode & S_IFMT) + ' ' + QByteArray::number(st.st_ino);
    if (S_ISLNK(st.st_mode)) {
        QFile target(QFileInfo(path).symLinkTarget());
        if (target.open(QIODevice::ReadOnly))
            print += ' ' + target.readAll();
    }
    return print;
}

} // namespace HostileEntries

Q_DECLARE_METATYPE(HostileEntries::Kind)
