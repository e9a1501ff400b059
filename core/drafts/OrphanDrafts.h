#pragma once

#include "core/common/Result.h"
#include "core/drafts/Draft.h"
#include "core/drafts/DraftFolder.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A draft of a copy that ended without removing it, claimed (its lock held) while the program
// decides what to do with it.
struct OrphanDraft
{
    std::shared_ptr<DraftLock> lock;
    Draft draft;
};

// What the start finds in the drafts folder.
struct OrphanScan
{
    // The newest orphan draft that holds something. The other orphans stay as they are for
    // later starts; empty ones are removed.
    std::optional<OrphanDraft> offer;
    // Orphan drafts that could not be read, each moved aside: one line each, with the new name
    // and the reason.
    QStringList movedAside;
    // The claimed ids of ended copies that left ads waiting for the history.
    std::vector<std::shared_ptr<DraftLock>> waiting;
};

// Claims the orphans of FOLDER (the ids whose lock no live copy holds) and sorts them as above.
// "Holds something" is measured against STORED, the defaults stored now.
OrphanScan scanOrphans(const DraftFolder& folder, const DraftDefaults& stored);

// Reads the draft at PATH, under the regular-file and link rules.
Result<Draft> readDraft(const QString& path);

// Moves the unreadable file at PATH aside ("<name>.unreadable-<yyyyMMdd-HHmmss>"), never deleting
// it. The new name, or why it could not be moved.
Result<QString> moveAside(const QString& path);

// The refused draft becomes the folder's one discarded draft (an older one is replaced); its
// caller releases its lock. Nothing is deleted.
Result<> discardDraft(const DraftFolder& folder, const DraftLock& lock);
