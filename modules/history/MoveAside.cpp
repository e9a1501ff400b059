/*
 * Finds a name free for the database and both companions, then renames the file first and its
 * companions after it.
 */
#include "modules/history/MoveAside.h"

#include <QFile>

namespace {

const QString companions[] = {QStringLiteral("-wal"), QStringLiteral("-shm")};

bool nameTaken(const QString& path)
{
    if (QFile::exists(path))
        return true;
    // A leftover companion alone also takes the name, or SQLite could apply it to the file moved
    // there.
    for (const QString& suffix : companions) {
        if (QFile::exists(path + suffix))
            return true;
    }
    return false;
}

QString freeName(const QString& filePath, const QDateTime& when)
{
    const QString base =
        filePath + QStringLiteral(".corrupt-") + when.toLocalTime().toString(u"yyyyMMdd-HHmmss");
    QString candidate = base;
    for (int n = 2; nameTaken(candidate); ++n)
        candidate = base + u'-' + QString::number(n);
    return candidate;
}

} // namespace

QString moveAside(const QString& filePath, const QDateTime& when)
{
    const QString target = freeName(filePath, when);
    // Goes first: when it fails, the companions still stand beside their database.
    if (!QFile::rename(filePath, target))
        return {};
    for (const QString& suffix : companions) {
        if (QFile::exists(filePath + suffix))
            QFile::rename(filePath + suffix, target + suffix);
    }
    return target;
}
