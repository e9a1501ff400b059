#include "core/drafts/OrphanDrafts.h"

#include "core/common/OwnedFile.h"
#include "core/drafts/DraftFormat.h"
#include "core/drafts/SyncedDisk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A draft is the text of one ad; anything far larger is no draft of ours, and is not read whole.
constexpr qint64 largestDraft = 256 * 1024 * 1024;

} // namespace

Result<Draft> readDraft(const QString& path)
{
    QFile file;
    if (const Result<> opened = OwnedFile::openForReading(file, path); !opened)
        return Failure{opened.reason()};
    if (file.size() > largestDraft)
        return Failure{QCoreApplication::translate("OrphanDrafts", "it is too large for a draft")};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure{file.errorString()};
    return draftFromJson(bytes);
}

Result<QString> moveAside(const QString& path)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (auto moved = realDisk().rename(path, aside); !moved)
        return Failure{moved.reason()};
    return aside;
}

OrphanScan scanOrphans(const DraftFolder& folder, const DraftDefaults& stored)
{
    OrphanScan scan;
    std::vector<OrphanDraft> found;
    for (const QString& id : folder.ids()) {
        std::shared_ptr<DraftLock> lock = DraftLock::claim(folder, id);
        if (!lock)
            continue; // a live copy's
        // A new file the copy had not renamed into place when it ended: never the only copy.
        realDisk().remove(folder.draftPath(id) + QStringLiteral(".new"));
        realDisk().remove(folder.waitingPath(id) + QStringLiteral(".new"));
        const QString path = folder.draftPath(id);
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            if (Result<Draft> draft = readDraft(path); !draft) {
                const Result<QString> aside = moveAside(path);
                scan.movedAside.append(
                    aside
                        ? QStringLiteral("%1 (%2)").arg(aside.value(), draft.reason())
                        : QStringLiteral("%1 (%2; %3)").arg(path, draft.reason(), aside.reason()));
            } else if (!holdsSomething(draft.value(), stored)) {
                removeFile(path);
            } else {
                found.push_back({lock, std::move(draft).value()});
            }
        }
        if (QFileInfo::exists(folder.waitingPath(id)))
            scan.waiting.push_back(lock);
    }
    // The newest is offered; the others' locks are released and they wait for later starts.
    const auto newest =
        std::max_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.draft.changedAt < b.draft.changedAt;
        });
    if (newest != found.end())
        scan.offer = std::move(*newest);
    return scan;
}

Result<> discardDraft(const DraftFolder& folder, const DraftLock& lock)
{
    const QString path = folder.draftPath(lock.id());
    if (auto moved = realDisk().rename(path, folder.discardedPath()); !moved)
        return moved;
    removeFile(path); // syncs the folder: the move is kept
    return {};
}
