/*
 * Decides whether a path may be used by following its symbolic links by hand, one lstat per hop,
 * and checking the owner at each. The walk in find also keeps the stat of the entry it ends at.
 * inspect and mayReplace need only the resulting kind, while openForReading compares that stat
 * with the descriptor it then opens.
 */
#include "core/common/OwnedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnedFile {
namespace {

// As the kernel gives up on links in a row.
constexpr int maxLinks = 40;

struct Found
{
    Kind kind = Kind::Missing;
    struct stat target = {};
};

bool lstatOf(const QString& path, struct stat& st)
{
    // lstat rather than stat, so a link is seen as itself and its own owner can be checked.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The owners whose links and targets are followed for an entry of FOLDER.
bool trustedOwner(uid_t owner, uid_t folderOwner)
{
    // With user 1000 running the program, root's link in a folder root owns is followed, but
    // root's link in a folder of user 1000 is not.
    return owner == ::geteuid() || (owner == 0 && folderOwner == 0);
}

uid_t ownerOfFolder(const QString& path)
{
    struct stat st = {};
    // No user has the id -1, so when the folder cannot be looked at, root's ownership counts for
    // nothing.
    if (!lstatOf(QFileInfo(path).absolutePath(), st))
        return static_cast<uid_t>(-1);
    return st.st_uid;
}

QString linkTarget(const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
    // readlink does not report a cut-off target, so one that fills the buffer is taken as a
    // failure.
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    // A relative target counts from the link's folder: "../b/y" read from "/home/a/x" gives
    // "/home/a/../b/y". An absolute one stays as it is.
    return QDir(QFileInfo(link).absolutePath()).absoluteFilePath(QFile::decodeName(target));
}

Found find(const QString& path)
{
    const uid_t folderOwner = ownerOfFolder(path);
    QString current = QFileInfo(path).absoluteFilePath();
    bool throughLink = false;
    // Allows 40 links plus the entry behind the last one; a loop uses up the hops and ends as
    // BrokenLink.
    for (int hop = 0; hop <= maxLinks; ++hop) {
        Found found;
        if (!lstatOf(current, found.target)) {
            // The difference matters to mayReplace, which accepts Missing but refuses a link to
            // nothing.
            found.kind = throughLink ? Kind::BrokenLink : Kind::Missing;
            return found;
        }
        const bool trusted = trustedOwner(found.target.st_uid, folderOwner);
        if (S_ISLNK(found.target.st_mode)) {
            if (!trusted)
                return {Kind::ForeignLink, {}};
            current = linkTarget(current);
            if (current.isEmpty())
                return {Kind::BrokenLink, {}};
            throughLink = true;
            continue;
        }
        // An entry reached directly is accepted whoever owns it; the owner counts only behind a
        // link.
        if (throughLink && !trusted)
            found.kind = Kind::ForeignLink;
        else
            found.kind = S_ISREG(found.target.st_mode) ? Kind::Regular : Kind::NotRegular;
        return found;
    }
    return {Kind::BrokenLink, {}};
}

} // namespace

Kind inspect(const QString& path)
{
    return find(path).kind;
}

QString reason(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
    case Kind::Regular:
        break;
    case Kind::NotRegular:
        return QCoreApplication::translate("OwnedFile", "it is not a regular file");
    case Kind::ForeignLink:
        return QCoreApplication::translate(
            "OwnedFile",
            "it is a symbolic link, and the link or its target belongs to another user");
    case Kind::BrokenLink:
        return QCoreApplication::translate("OwnedFile", "it is a symbolic link that leads nowhere");
    }
    return {};
}

Result<> openForReading(QFile& file, const QString& path)
{
    const Found found = find(path);
    if (found.kind != Kind::Regular)
        return Failure{found.kind == Kind::Missing ? QString::fromLocal8Bit(std::strerror(ENOENT))
                                                   : reason(found.kind)};
    // Without blocking: the entry may have been swapped for a FIFO since it was looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure{QString::fromLocal8Bit(std::strerror(errno))};
    // The open resolved the path anew, so device and inode must match what find saw; otherwise
    // another file has taken its place.
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || opened.st_dev != found.target.st_dev ||
        opened.st_ino != found.target.st_ino || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Failure{reason(Kind::NotRegular)};
    }
    // Once this succeeds, FILE owns the descriptor and closes it; until then each failure has to
    // close it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure{file.errorString()};
    }
    return Result<>::success();
}

Result<> mayReplace(const QString& path)
{
    const Kind kind = inspect(path);
    if (kind == Kind::Missing || kind == Kind::Regular)
        return Result<>::success();
    return Failure{reason(kind)};
}

} // namespace OwnedFile
