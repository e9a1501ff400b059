// Which drafts the start offers: one table of folders, each with the copies that left their files
// there, and what the start must find. A live copy's files are never touched, a damaged draft is
// moved aside, an empty one removed, the newest that holds something offered and the others left.
#include "core/drafts/DraftFolder.h"
#include "core/drafts/DraftFormat.h"
#include "core/drafts/OrphanDrafts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used both to build the drafts and as the defaults given to scanOrphans(). A draft with an empty
// heading therefore differs from them in nothing and counts as empty.
const DraftDefaults stored{{0, 0, 0}, false, QStringLiteral("Buyer pays.")};

// What the copy left: a draft with a heading, one without, a draft cut short, or only a waiting
// ads file.
enum class Kind { Typed, Empty, Damaged, Waiting };
// Whether the copy's lock is held during the scan, absent, or a file left by a process that has
// ended.
enum class Owner { Live, NoLock, DeadLock };

// One row of the folder's table. The id names the copy's files and is also the heading of a typed
// draft, so the heading offered tells which copy was chosen.
struct Copy
{
    QString id;
    Kind kind;
    Owner owner;
    int minutesAgo = 0;
};

// A failed QVERIFY here returns from this helper only: the test is marked failed but its caller
// runs on. The file is closed on return, so the bytes can be read at once.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray draftBytes(const QString& heading, int minutesAgo)
{
    Draft draft;
    draft.defaults = stored;
    draft.heading = heading;
    // Age is counted back from now, so 30 minutes becomes addSecs(-1800) and a larger number means
    // an older draft.
    draft.changedAt = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
    return draftToJson(draft);
}

// A lock file as a copy leaves it when it is killed: its process is gone.
void writeDeadLock(const QString& path)
{
    // A real process that ends at once gives a process id that no longer belongs to a running
    // copy.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForFinished());
    // QProcess gives 0 as the id when no process is running, and 0 would be no use in a lock file;
    // 999999 is written then.
    const qint64 pid = ended.processId() ? ended.processId() : 999'999;
    // A process id means something only on the machine it came from, so this machine's host name
    // is written with it.
    write(path,
          QByteArray::number(pid) + "\nplakaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

} // namespace

// Lets QTest carry the list in a data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QList<Copy>)

class TestOrphanDrafts : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists the copies and then four expectations: the heading offered, the ids moved
    // aside, those removed and those whose waiting ads are handed over. A draft that is in neither
    // the moved nor the removed list must still be in its place.
    void startFindsTheRightDraft_data()
    {
        QTest::addColumn<QList<Copy>>("copies");
        QTest::addColumn<QString>("offered");        // its heading; empty: nothing offered
        QTest::addColumn<QStringList>("movedAside"); // ids
        QTest::addColumn<QStringList>("removed");    // ids whose draft is gone
        QTest::addColumn<QStringList>("waiting");    // ids whose waiting ads are handed over

        QTest::newRow("empty folder")
            << QList<Copy>{} << QString() << QStringList() << QStringList() << QStringList();
        QTest::newRow("a live copy's draft is not offered")
            << QList<Copy>{{"a", Kind::Typed, Owner::Live}} << QString() << QStringList()
            << QStringList() << QStringList();
        QTest::newRow("a killed copy's draft, its lock left behind")
            << QList<Copy>{{"a", Kind::Typed, Owner::DeadLock}} << QStringLiteral("a")
            << QStringList() << QStringList() << QStringList();
        QTest::newRow("a draft without any lock")
            << QList<Copy>{{"a", Kind::Typed, Owner::NoLock}} << QStringLiteral("a")
            << QStringList() << QStringList() << QStringList();
        QTest::newRow("an empty orphan is removed, not offered")
            << QList<Copy>{{"a", Kind::Empty, Owner::DeadLock}} << QString() << QStringList()
            << QStringList{"a"} << QStringList();
        QTest::newRow("a damaged orphan is moved aside")
            << QList<Copy>{{"a", Kind::Damaged, Owner::NoLock}} << QString() << QStringList{"a"}
            << QStringList() << QStringList();
        QTest::newRow("a live copy's damaged draft is left alone")
            << QList<Copy>{{"a", Kind::Damaged, Owner::Live}} << QString() << QStringList()
            << QStringList() << QStringList();
        // The newest stands in the middle of the list, so picking simply the first or the last
        // would fail.
        QTest::newRow("the newest of several, the others wait")
            << QList<Copy>{{"old", Kind::Typed, Owner::NoLock, 30},
                           {"new", Kind::Typed, Owner::DeadLock, 1},
                           {"mid", Kind::Typed, Owner::NoLock, 10}}
            << QStringLiteral("new") << QStringList() << QStringList() << QStringList();
        // The live draft is the newest of all at 0 minutes; it must be left out before ages are
        // compared, or the 20 minute orphan would be missed.
        QTest::newRow("a newer live draft does not hide an older orphan")
            << QList<Copy>{{"live", Kind::Typed, Owner::Live, 0},
                           {"dead", Kind::Typed, Owner::DeadLock, 20}}
            << QStringLiteral("dead") << QStringList() << QStringList() << QStringList();
        QTest::newRow("waiting ads of an ended copy are handed over, a live one's are not")
            << QList<Copy>{{"a", Kind::Waiting, Owner::DeadLock}, {"b", Kind::Waiting, Owner::Live}}
            << QString() << QStringList() << QStringList() << QStringList{"a"};
    }
    // Lays out the folder as the row says, scans it once, and checks first what the scan returned,
    // then which files are left, and last that the locks are free again.
    void startFindsTheRightDraft()
    {
        QFETCH(QList<Copy>, copies);
        QFETCH(QString, offered);
        QFETCH(QStringList, movedAside);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, waiting);

        QTemporaryDir home;
        const DraftFolder folder(home.filePath(QStringLiteral("state/plakaro/drafts")));
        QVERIFY(folder.prepare().ok());
        // Holds the live copies' locks until the test ends. Were one released early, its copy
        // would look like an orphan to the scan.
        std::vector<std::unique_ptr<DraftLock>> live;
        for (const Copy& copy : copies) {
            if (copy.owner == Owner::Live) {
                // claim() gives null when it cannot take the lock, so the next line makes sure
                // this copy really is live.
                live.push_back(DraftLock::claim(folder, copy.id));
                QVERIFY(live.back());
            } else if (copy.owner == Owner::DeadLock) {
                writeDeadLock(folder.lockPath(copy.id));
            }
            switch (copy.kind) {
            case Kind::Typed:
                write(folder.draftPath(copy.id), draftBytes(copy.id, copy.minutesAgo));
                break;
            case Kind::Empty:
                write(folder.draftPath(copy.id), draftBytes(QString(), copy.minutesAgo));
                break;
            case Kind::Damaged:
                // Cut off within a key, so it starts like a draft but is not complete JSON.
                write(folder.draftPath(copy.id), "{\"format\": \"plakaro-draft\", \"vers");
                break;
            case Kind::Waiting:
                // This copy gets no draft file, which is why the check of drafts that should have
                // stayed leaves Waiting out.
                write(folder.waitingPath(copy.id), "{}");
                break;
            }
        }

        // Ids are copied out here because the scan owns the locks and takes them with it at the
        // end of the block.
        std::vector<QString> waitingIds;
        {
            OrphanScan scan = scanOrphans(folder, stored);
            // Without an offer the heading counts as an empty string, which matches the rows that
            // expect none.
            QCOMPARE(scan.offer ? scan.offer->draft.heading : QString(), offered);
            // Only the number is compared here; which drafts were moved is checked by file name
            // further down.
            QCOMPARE(scan.movedAside.size(), movedAside.size());
            for (const auto& lock : scan.waiting)
                waitingIds.push_back(lock->id());
            // While the start decides, another start cannot claim what this one holds.
            if (scan.offer)
                QVERIFY(!DraftLock::claim(folder, scan.offer->lock->id()));
        }
        QCOMPARE(QStringList(waitingIds.begin(), waitingIds.end()), waiting);

        // Listed after the scan, so files it renamed appear under their new names.
        const QStringList names = QDir(folder.path()).entryList(QDir::Files);
        for (const Copy& copy : copies) {
            const bool there = QFile::exists(folder.draftPath(copy.id));
            // A draft moved aside keeps its name and gains a suffix: "a" becomes a name containing
            // "a.json.unreadable-". The filter looks for that part and ignores what follows.
            const bool aside =
                !names.filter(copy.id + QStringLiteral(".json.unreadable-")).isEmpty();
            // Moved aside means gone from its place but kept under the other name; removed means
            // neither name exists. Everything else stays, the offered draft included, since the
            // scan alone does not use it up.
            if (movedAside.contains(copy.id))
                QVERIFY2(!there && aside, qPrintable(copy.id));
            else if (removed.contains(copy.id))
                QVERIFY2(!there && !aside, qPrintable(copy.id));
            else if (copy.kind != Kind::Waiting)
                QVERIFY2(there, qPrintable(copy.id + " should have stayed"));
        }
        // The claimed orphans' locks are released once decided; the live copies' stay.
        for (const Copy& copy : copies) {
            // The lock taken here is a temporary and is released at the end of the statement. Live
            // copies are left out, as their locks are still held above.
            if (copy.owner != Owner::Live)
                QVERIFY2(DraftLock::claim(folder, copy.id), qPrintable(copy.id));
        }
    }

    // Discard keeps the refused draft as the one discarded draft; the next replaces it.
    void discardKeepsOneRefusedDraft()
    {
        QTemporaryDir home;
        const DraftFolder folder(home.filePath(QStringLiteral("drafts")));
        QVERIFY(folder.prepare().ok());
        // In the second round the first draft has already been discarded, so the scan must offer
        // the second.
        for (const QString& id : {QStringLiteral("first"), QStringLiteral("second")}) {
            write(folder.draftPath(id), draftBytes(id, 0));
            OrphanScan scan = scanOrphans(folder, stored);
            QVERIFY(scan.offer);
            // The scan's own lock on the draft is passed on, and the scan stays alive until the
            // end of the round, so the draft remains claimed while it is moved.
            QVERIFY(discardDraft(folder, *scan.offer->lock).ok());
            QVERIFY(!QFile::exists(folder.draftPath(id)));
            // The path does not depend on the id. Reading "second" here in the second round shows
            // that it replaced "first".
            const Result<Draft> discarded = readDraft(folder.discardedPath());
            QVERIFY(discarded.ok());
            QCOMPARE(discarded.value().heading, id);
        }
        // A discarded draft is kept but must not itself come back as an offer.
        QVERIFY(!scanOrphans(folder, stored).offer);
    }

    // The folder is the user's own and closed to others, whatever it was made with.
    void folderIsPrivate()
    {
        QTemporaryDir home;
        const DraftFolder folder(home.filePath(QStringLiteral("state/plakaro/drafts")));
        QVERIFY(folder.prepare().ok());
        // In Qt's flags each hex digit is one class of user: 0x0070 is the group and 0x0007 the
        // others. The mask leaves just those two, and both must be empty.
        QCOMPARE(QFile::permissions(folder.path()) & 0x0077, QFileDevice::Permissions());
        // The folders made on the way down must be closed as well, not just the last one.
        QCOMPARE(QFile::permissions(home.filePath(QStringLiteral("state"))) & 0x0077,
                 QFileDevice::Permissions());
        // A path below a file can never be a folder.
        write(home.filePath(QStringLiteral("file")), "x");
        QVERIFY(!DraftFolder(home.filePath(QStringLiteral("file/drafts"))).prepare().ok());
    }
};

QTEST_GUILESS_MAIN(TestOrphanDrafts)
#include "test_orphan_drafts.moc"
