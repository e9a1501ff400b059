#pragma once

#include "core/common/Result.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

// "$XDG_STATE_HOME/plakaro/drafts" (XDG_STATE_HOME unset or relative: "~/.local/state").
QString standardDraftFolder();

// The folder of the drafts. Each running copy of the program has an id and keeps, under it, its
// draft ("<id>.json"), the ads waiting for a locked history ("<id>.waiting.json") and its lock
// ("<id>.lock", a QLockFile held for as long as the copy runs). Files of an id whose lock no
// live copy holds are orphans. The refused draft of the last Discard is "discarded.json".
class DraftFolder
{
public:
    explicit DraftFolder(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    QString draftPath(const QString& id) const;
    QString waitingPath(const QString& id) const;
    QString lockPath(const QString& id) const;
    QString discardedPath() const;

    // Makes the folder when missing, 0700 (its parents 0700 when they are made too). A folder
    // that is not a folder of the user's own is refused. The reason names no path.
    Result<> prepare() const;

    // The ids that have a draft, waiting ads or a lock, in no order.
    QStringList ids() const;

    // A new id no file in the folder uses yet.
    QString newId() const;

private:
    QString m_path;
};

// The lock of one id, held while it lives. A lock whose owner has ended (killed, crashed, the
// machine restarted) is taken over; one that a live copy holds is not.
class DraftLock
{
public:
    // Nothing when a live copy holds it, or the lock file cannot be made.
    static std::unique_ptr<DraftLock> claim(const DraftFolder& folder, const QString& id);

    const QString& id() const { return m_id; }

private:
    DraftLock(QString id, std::unique_ptr<QLockFile> lock);

    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
};
