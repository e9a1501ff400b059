/*
 * Maps ids to file names in the drafts folder and back, and ties each id to a lock file. prepare()
 * makes the folder and checks its owner and mode; newId() then picks an unused id and
 * DraftLock::claim() takes it. ids() works the other way, from the files found to the ids they
 * belong to.
 */
#include "core/drafts/DraftFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString draftSuffix = QStringLiteral(".json");
const QString waitingSuffix = QStringLiteral(".waiting.json");
const QString lockSuffix = QStringLiteral(".lock");
const QString discardedName = QStringLiteral("discarded.json");

Result<> makeFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // EEXIST counts as success, since another copy may make the folder at the same moment.
    // Whatever has that name passes here; prepare() checks what it is.
    if (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST)
        return {};
    return Failure{QString::fromLocal8Bit(std::strerror(errno))};
}

// Each missing folder on the way is made 0700: the state folder holds only the user's own.
Result<> makeFolders(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    // The recursion ends at the first parent that exists, or at the root, which is its own parent.
    // With only "a" present, "a/b/c" makes "b" and then "c".
    if (parent != path && !QFileInfo::exists(parent)) {
        if (auto made = makeFolders(parent); !made)
            return made;
    }
    return makeFolder(path);
}

} // namespace

QString standardDraftFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/plakaro/drafts");
}

QString DraftFolder::draftPath(const QString& id) const
{
    return m_path + QLatin1Char('/') + id + draftSuffix;
}

QString DraftFolder::waitingPath(const QString& id) const
{
    return m_path + QLatin1Char('/') + id + waitingSuffix;
}

QString DraftFolder::lockPath(const QString& id) const
{
    return m_path + QLatin1Char('/') + id + lockSuffix;
}

QString DraftFolder::discardedPath() const
{
    return m_path + QLatin1Char('/') + discardedName;
}

Result<> DraftFolder::prepare() const
{
    if (auto made = makeFolders(m_path); !made)
        return made;
    struct stat st = {};
    // lstat() does not follow a link, so a link in the folder's place fails the directory test
    // even when it points to a folder of the user's.
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid())
        return Failure{
            QCoreApplication::translate("DraftFolder", "it is not a folder of your own")};
    // The mask takes in the set-id and sticky bits, so 0755 and 02700 both lead to the chmod.
    if ((st.st_mode & 07777) != 0700)
        ::chmod(QFile::encodeName(m_path).constData(), 0700);
    return {};
}

QStringList DraftFolder::ids() const
{
    QStringList found;
    // "*.json" also matches the waiting files, so they need no pattern of their own. Files moved
    // aside end in a time stamp and match neither pattern.
    const QStringList names =
        QDir(m_path).entryList({QLatin1Char('*') + draftSuffix, QLatin1Char('*') + lockSuffix},
                               QDir::Files | QDir::System);
    for (const QString& name : names) {
        if (name == discardedName)
            continue;
        // The longer suffix must be tested first, because ".waiting.json" ends in ".json" too:
        // "7.waiting.json" would otherwise give the id "7.waiting" instead of "7".
        const qsizetype suffix = name.endsWith(waitingSuffix) ? waitingSuffix.size()
                                 : name.endsWith(lockSuffix)  ? lockSuffix.size()
                                                              : draftSuffix.size();
        const QString id = name.chopped(suffix);
        // One id can have a draft, waiting ads and a lock at once, and is listed once.
        if (!found.contains(id))
            found.append(id);
    }
    return found;
}

QString DraftFolder::newId() const
{
    const QString base =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
        QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
    QString id = base;
    // The base has a resolution of one second, so a second id asked for by the same process within
    // it gets "-2", the next "-3". Nothing is reserved here: the id counts as used once one of its
    // files exists.
    for (int n = 2; QFileInfo::exists(draftPath(id)) || QFileInfo::exists(waitingPath(id)) ||
                    QFileInfo::exists(lockPath(id));
         ++n)
        id = base + QStringLiteral("-%1").arg(n);
    return id;
}

DraftLock::DraftLock(QString id, std::unique_ptr<QLockFile> lock)
    : m_id(std::move(id)), m_lock(std::move(lock))
{
}

std::unique_ptr<DraftLock> DraftLock::claim(const DraftFolder& folder, const QString& id)
{
    auto lock = std::make_unique<QLockFile>(folder.lockPath(id));
    // A lock whose owner has ended is stale at once; its age alone would take a year (a value of
    // 0 would turn the owner's check off as well).
    lock->setStaleLockTime(std::chrono::hours(24 * 365));
    // A timeout of 0 means one attempt without waiting, so a scan over many ids is not held up by
    // live copies.
    if (!lock->tryLock(0))
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<DraftLock>(new DraftLock(id, std::move(lock)));
}
