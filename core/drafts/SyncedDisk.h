#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QString>

// The system calls that put a file on disk for good, one by one, so a test can record their
// order or make one fail (a full disk) without a real one. Every call gives the reason when it
// fails. The real one (realDisk()) calls the kernel.
class SyncedDisk
{
public:
    virtual ~SyncedDisk() = default;

    // A new file, 0600, that must not exist yet and is no link: its descriptor.
    virtual Result<int> createNew(const QString& path) = 0;
    virtual Result<> writeAll(int fd, const QByteArray& bytes) = 0;
    virtual Result<> sync(int fd) = 0;
    virtual void close(int fd) = 0;
    virtual Result<> rename(const QString& from, const QString& to) = 0;
    virtual Result<int> openFolder(const QString& path) = 0;
    virtual void remove(const QString& path) = 0;
};

SyncedDisk& realDisk();

// Replaces PATH with BYTES so that after a crash or a power cut the file holds either its old
// bytes or the new ones, whole: a new file beside it is written and synced, renamed over it, and
// the folder synced so the rename itself is kept. PATH must be a regular file or missing (a link
// or anything else is left alone and refused). On failure the old file is untouched and the new
// one removed.
Result<> replaceFile(const QString& path, const QByteArray& bytes, SyncedDisk& disk = realDisk());

// Removes PATH and syncs its folder, so the removal outlives a power cut too.
void removeFile(const QString& path, SyncedDisk& disk = realDisk());
