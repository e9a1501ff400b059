// How a draft reaches the disk: the calls in the order that survives a power cut, a failure at
// any step that leaves the old draft whole, and the worker that writes only the latest copy.
#include "core/drafts/BackgroundWriter.h"
#include "core/drafts/SyncedDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// The kernel's calls, each recorded ("create x.new", "write x.new", ...) and one of them made to
// fail the way a full disk fails.
class RecordingDisk : public SyncedDisk
{
public:
    QStringList calls;
    QString failing; // "write", "sync", "rename", ...

    Result<int> createNew(const QString& path) override
    {
        return step("create", path, [&] { return realDisk().createNew(path); });
    }
    Result<> writeAll(int fd, const QByteArray& bytes) override
    {
        return step("write", m_names.value(fd), [&] { return realDisk().writeAll(fd, bytes); });
    }
    Result<> sync(int fd) override
    {
        return step("sync", m_names.value(fd), [&] { return realDisk().sync(fd); });
    }
    void close(int fd) override
    {
        calls << QStringLiteral("close ") + m_names.take(fd);
        realDisk().close(fd);
    }
    Result<> rename(const QString& from, const QString& to) override
    {
        return step("rename", name(from) + QStringLiteral(" ") + name(to),
                    [&] { return realDisk().rename(from, to); });
    }
    Result<int> openFolder(const QString& path) override
    {
        return step("open", path, [&] { return realDisk().openFolder(path); });
    }
    void remove(const QString& path) override
    {
        calls << QStringLiteral("remove ") + name(path);
        realDisk().remove(path);
    }

private:
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }

    template <typename Call>
    auto step(const char* what, const QString& path, Call call) -> decltype(call())
    {
        const QString shown = path.contains(QLatin1Char('/')) && QFileInfo(path).isDir()
                                  ? QStringLiteral("folder")
                                  : name(path);
        calls << QString::fromLatin1(what) + QLatin1Char(' ') + shown;
        using R = decltype(call());
        if (failing == QLatin1String(what))
            return R(Failure{QStringLiteral("No space left on device")});
        R result = call();
        if constexpr (std::is_same_v<R, Result<int>>) {
            if (result.ok())
                m_names.insert(result.value(), shown);
        }
        return result;
    }

    QHash<int, QString> m_names;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestDraftWriting : public QObject
{
    Q_OBJECT

private slots:
    // Written and synced under a new name, renamed over the draft, then the folder synced.
    void replacesInAnOrderThatSurvivesAPowerCut()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("d.json"));
        RecordingDisk disk;
        QVERIFY(replaceFile(path, "new", disk).ok());
        QCOMPARE(disk.calls,
                 (QStringList{"remove d.json.new", "create d.json.new", "write d.json.new",
                              "sync d.json.new", "close d.json.new", "rename d.json.new d.json",
                              "open folder", "sync folder", "close folder"}));
        QCOMPARE(contents(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path) & 0x0077, QFileDevice::Permissions());
    }

    // A failure at any step leaves the old draft as it was and no new file behind.
    void failureLeavesTheOldDraftWhole_data()
    {
        QTest::addColumn<QString>("failing");
        for (const char* step : {"create", "write", "sync", "rename"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }
    void failureLeavesTheOldDraftWhole()
    {
        QFETCH(QString, failing);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("d.json"));
        QVERIFY(replaceFile(path, "old").ok());
        RecordingDisk disk;
        disk.failing = failing;
        const Result<> written = replaceFile(path, "new", disk);
        QVERIFY(!written.ok());
        QCOMPARE(written.reason(), QStringLiteral("No space left on device"));
        QCOMPARE(contents(path), QByteArray("old"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".new")));
    }

    // What a link in the folder points to is never written; a folder is never replaced.
    void refusesToReplaceALink()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("elsewhere"));
        QVERIFY(replaceFile(target, "theirs").ok());
        const QString path = folder.filePath(QStringLiteral("d.json"));
        QVERIFY(QFile::link(target, path));
        (void)replaceFile(path, "mine");
        QCOMPARE(contents(target), QByteArray("theirs"));
        QDir().mkdir(folder.filePath(QStringLiteral("dir.json")));
        QVERIFY(!replaceFile(folder.filePath(QStringLiteral("dir.json")), "mine").ok());
    }

    // Changes faster than the spacing cost one write each spacing, and the last one always
    // reaches the disk; flush() waits for it, removal follows the writes before it.
    void workerWritesOnlyTheLatestCopy()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("d.json"));
        std::atomic<int> writes = 0;
        BackgroundWriter writer(path, std::chrono::milliseconds(300), [&](const Result<>& done) {
            QVERIFY(done.ok());
            ++writes;
        });
        for (int i = 1; i <= 50; ++i) {
            writer.keep([i] { return QByteArray::number(i); });
            QTest::qWait(10);
        }
        writer.flush();
        QCOMPARE(contents(path), QByteArray("50"));
        QVERIFY2(writes <= 4, qPrintable(QString::number(writes)));
        writer.keep([] { return QByteArray("last"); });
        writer.remove();
        writer.flush();
        QVERIFY(!QFile::exists(path));
    }

    // What is handed over before the end is written before the worker ends.
    void endingWritesWhatIsPending()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("d.json"));
        {
            BackgroundWriter writer(path, std::chrono::hours(1), [](const Result<>&) {});
            writer.keep([] { return QByteArray("first"); });
            writer.flush();
            writer.keep([] { return QByteArray("second"); }); // due only in an hour
        }
        QCOMPARE(contents(path), QByteArray("second"));
    }
};

QTEST_GUILESS_MAIN(TestDraftWriting)
#include "test_draft_writing.moc"
