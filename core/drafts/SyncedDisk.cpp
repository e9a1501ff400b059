/*
 * Writes, replaces and removes files so that the change survives a crash. KernelDisk wraps the
 * single system calls and turns errno into a reason; replaceFile() and removeFile() put those
 * calls in the order that matters and reach them only through the SyncedDisk they are given.
 * Descriptors are plain ints, so whoever opens one here also closes it, on failure too.
 */
#include "core/drafts/SyncedDisk.h"

#include "core/common/OwnedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the error as a number so that errno is read right after the failing call, before another
// call can change it.
Failure failureOf(int error)
{
    return Failure{QString::fromLocal8Bit(std::strerror(error))};
}

class KernelDisk : public SyncedDisk
{
public:
    Result<int> createNew(const QString& path) override
    {
        // O_EXCL makes the call fail when anything has the name already, a link included, so no
        // existing file is ever opened or cut short.
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return failureOf(errno);
        return fd;
    }

    Result<> writeAll(int fd, const QByteArray& bytes) override
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            // write() may take only a part: if 4096 of 10000 bytes go out, the next round starts
            // at offset 4096 with 5904 left. Empty input skips the loop and leaves an empty file.
            const ssize_t now = ::write(fd, bytes.constData() + written,
                                        static_cast<size_t>(bytes.size() - written));
            // A signal came before anything was written; the same part is tried again.
            if (now < 0 && errno == EINTR)
                continue;
            if (now < 0)
                return failureOf(errno);
            written += now;
        }
        return {};
    }

    Result<> sync(int fd) override
    {
        if (::fsync(fd) != 0)
            return failureOf(errno);
        return {};
    }

    void close(int fd) override { ::close(fd); }

    Result<> rename(const QString& from, const QString& to) override
    {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return failureOf(errno);
        return {};
    }

    Result<int> openFolder(const QString& path) override
    {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return failureOf(errno);
        return fd;
    }

    void remove(const QString& path) override { ::unlink(QFile::encodeName(path).constData()); }
};

// The data is synced before the caller renames the file. Otherwise the new name could reach the
// disk ahead of the bytes, and a power cut would leave a file that is incomplete.
Result<> writeSynced(int fd, const QByteArray& bytes, SyncedDisk& disk)
{
    if (auto written = disk.writeAll(fd, bytes); !written)
        return written;
    return disk.sync(fd);
}

Result<> syncFolderOf(const QString& path, SyncedDisk& disk)
{
    const Result<int> folder = disk.openFolder(QFileInfo(path).absolutePath());
    if (!folder)
        return Failure{folder.reason()};
    // Kept in a variable so that the folder is closed whether or not the sync worked.
    Result<> synced = disk.sync(folder.value());
    disk.close(folder.value());
    return synced;
}

} // namespace

SyncedDisk& realDisk()
{
    // Made on first use, which C++ guarantees to be thread-safe. It holds no state, so several
    // writers can share it.
    static KernelDisk disk;
    return disk;
}

Result<> replaceFile(const QString& path, const QByteArray& bytes, SyncedDisk& disk)
{
    const OwnedFile::Kind kind = OwnedFile::inspect(path);
    if (kind != OwnedFile::Kind::Missing && kind != OwnedFile::Kind::Regular)
        return Failure{OwnedFile::reason(kind)};
    // A name of this copy's own: a new file left over from an earlier crash is replaced.
    const QString newFile = path + QStringLiteral(".new");
    disk.remove(newFile);
    const Result<int> fd = disk.createNew(newFile);
    if (!fd)
        return Failure{fd.reason()};
    // From here on "written" carries the first failure: the descriptor is closed either way, the
    // rename runs only after a good write and sync, and a failure of any of them removes the new
    // file.
    Result<> written = writeSynced(fd.value(), bytes, disk);
    disk.close(fd.value());
    if (written)
        written = disk.rename(newFile, path);
    if (!written) {
        disk.remove(newFile);
        return written;
    }
    return syncFolderOf(path, disk);
}

// The folder is synced even when PATH is already gone; discardDraft() relies on this to keep its
// rename.
void removeFile(const QString& path, SyncedDisk& disk)
{
    disk.remove(path);
    (void)syncFolderOf(path, disk);
}
