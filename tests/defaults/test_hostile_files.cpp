// The shipping text and the personal word list where a hostile user left something that is no
// regular file of ours: nothing blocks, nothing of another user is read, nothing is written
// through a link another user owns.
#include "core/common/AppError.h"
#include "core/common/OwnedFile.h"
#include "core/defaults/ShippingFile.h"
#include "core/defaults/ShippingLocations.h"
#include "core/spell/PersonalWordList.h"
#include "tests/HostileEntries.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using HostileEntries::Kind;

// Runs the shipping text and the personal word list against entries planted at their paths: a
// FIFO, a folder, a link to a device and whatever else HostileEntries lists. The calls must refuse
// such an entry, and the tests that write compare a fingerprint taken after planting with one
// taken after the call to show that it was left as it was. A link of the user's own to the user's
// own file is the counterexample and is followed. The last test checks the classification by
// OwnedFile directly.
class TestHostileFiles : public QObject
{
    Q_OBJECT

    static void addKinds()
    {
        // One row for each kind, shared by the _data functions. The helper stands outside the
        // slots so that Qt Test does not run it as a test.
        QTest::addColumn<Kind>("kind");
        for (const Kind kind : HostileEntries::kinds())
            QTest::newRow(HostileEntries::nameOf(kind)) << kind;
    }

private slots:
    void shippingTextIsNotReadFrom_data() { addKinds(); }
    void shippingTextIsNotReadFrom()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const ShippingLocations places{dir.filePath("app"), dir.filePath("data")};
        // The first pass has an entry in the program's folder alone. The second adds one in the
        // user's folder, so the search through both places meets a user's copy that it must not
        // read either.
        for (const QString& folder : {places.programFolder, places.userFolder}) {
            const QString path = shippingFilePath(folder);
            QByteArray secret;
            QVERIFY(HostileEntries::plant(kind, path, dir.filePath("spare"), secret));
            QVERIFY(!loadShippingTextFrom(places).has_value());
            QVERIFY(!loadShippingText(folder).has_value());
        }
    }

    // The program's folder: the text goes to the user's own copy instead, and the entry stays.
    void shippingTextIsSavedBesideIt_data() { addKinds(); }
    void shippingTextIsSavedBesideIt()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const ShippingLocations places{dir.filePath("app"), dir.filePath("data")};
        QByteArray secret;
        const QString path = shippingFilePath(places.programFolder);
        QVERIFY(HostileEntries::plant(kind, path, dir.filePath("spare"), secret));
        const QByteArray before = HostileEntries::fingerprint(path);

        // The save succeeds as a whole because the user's folder takes the text once the program's
        // entry is refused.
        QVERIFY(saveShippingTextTo(places, QStringLiteral("mine")));
        QCOMPARE(HostileEntries::fingerprint(path), before);
        QCOMPARE(fileBytes(shippingFilePath(places.userFolder)), QByteArray("mine"));
        QCOMPARE(loadShippingTextFrom(places), QStringLiteral("mine"));
    }

    // The user's own copy: nothing is saved, and the entry stays.
    void shippingTextIsNotSavedThrough_data() { addKinds(); }
    void shippingTextIsNotSavedThrough()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const ShippingLocations places{dir.filePath("app"), dir.filePath("data")};
        QByteArray secret;
        const QString path = shippingFilePath(places.userFolder);
        QVERIFY(HostileEntries::plant(kind, path, dir.filePath("spare"), secret));
        const QByteArray before = HostileEntries::fingerprint(path);

        const ShippingSaveResult saved =
            saveShippingText(places.userFolder, QStringLiteral("mine"));
        QCOMPARE(saved.stage, ShippingSave::NotCreated);
        QVERIFY(!saved.reason.isEmpty());
        // With an entry at the user's path the refusal there ends the save. The last check shows
        // that the text does not go to the program's folder instead.
        QVERIFY(!saveShippingTextTo(places, QStringLiteral("mine")));
        QCOMPARE(HostileEntries::fingerprint(path), before);
        QVERIFY(!QFile::exists(shippingFilePath(places.programFolder)));
    }

    void ownLinkToOwnFileIsFollowed()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("elsewhere/shipping.txt");
        writeBytes(target, "Own\r\ntext");
        QVERIFY(QDir().mkpath(dir.filePath("app")));
        const QString link = shippingFilePath(dir.filePath("app"));
        QVERIFY(QFile::link(target, link));

        QCOMPARE(loadShippingText(dir.filePath("app")), QStringLiteral("Own\ntext"));
        QCOMPARE(saveShippingText(dir.filePath("app"), QStringLiteral("New")).stage,
                 ShippingSave::Saved);
        // The text has to be written through the link: putting a new file in the link's place
        // would leave the target with its old text.
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QCOMPARE(fileBytes(target), QByteArray("New"));
    }

    void personalWordListIsNotUsed_data() { addKinds(); }
    void personalWordListIsNotUsed()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("data/personal-words.txt");
        QByteArray secret;
        QVERIFY(HostileEntries::plant(kind, path, dir.filePath("spare"), secret));
        const QByteArray before = HostileEntries::fingerprint(path);

        PersonalWordList list(path);
        QVERIFY_THROWS_EXCEPTION(AppError, list.load());
        QVERIFY(list.words().isEmpty());
        // A failed load does not open the way to a later write: add() throws too, and the entry
        // keeps its fingerprint.
        QVERIFY_THROWS_EXCEPTION(AppError, list.add(QStringLiteral("Plakaro")));
        QCOMPARE(HostileEntries::fingerprint(path), before);
    }

    void kindsAreToldApart_data() { addKinds(); }
    void kindsAreToldApart()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("entry");
        QByteArray secret;
        QVERIFY(HostileEntries::plant(kind, path, dir.filePath("spare"), secret));
        // The null device is root's: a link to it is another user's file unless root runs this.
        const bool special = kind == Kind::Fifo || kind == Kind::Folder ||
                             (kind == Kind::DeviceLink && AnotherUser::testsRunAsRoot());
        // A FIFO or a folder is refused for what it is, not for its owner. For root the linked
        // device is its own, so that link is refused as no regular file instead. The remaining
        // kinds are expected to be foreign links.
        const OwnedFile::Kind expected =
            special ? OwnedFile::Kind::NotRegular : OwnedFile::Kind::ForeignLink;
        QCOMPARE(OwnedFile::inspect(path), expected);
        QVERIFY(!OwnedFile::reason(expected).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
