// Two copies of the program saving the same defaults, and a copy that may not write the
// shipping folder. Each copy is a separate process (defaults_saver).
#include "tests/AnotherUser.h"
#include "tests/TestFiles.h"
#include "tests/defaults/SaverText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Halved to 1500 lines for the second copy in savesAtTheSameTimeNeverTearAFile, so the two
// expected files there differ in line count as well as in letter.
constexpr int bigText = 3000; // lines, about 300 KB

// The exact bytes shipping.cfg must hold after a save: the saver's text in Latin-1 with each line
// feed turned into CR LF. The text must come with bare line feeds, as one that already had a CR
// would get a second.
QByteArray savedBytes(char letter, int lines)
{
    return saverShippingText(letter, lines).toLatin1().replace("\n", "\r\n");
}

// The three colours in a settings file, or nothing when the file is not there.
QStringList storedColors(const QString& settingsPath)
{
    const QString text = QString::fromLatin1(fileBytes(settingsPath));
    QStringList colors;
    for (const char* name : {"Heading", "Desc", "Shipping"}) {
        // MultilineOption lets ^ and $ match at each line. Without it ^ would match only at the
        // start of the whole text, and a name further down would not be found.
        const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        // A name without a match adds an empty string, so the list has three entries even for a
        // missing file and callers may use first() unchecked.
        colors << line.match(text).captured(1);
    }
    return colors;
}

// What tells one process's saves from another's: the letter goes into its shipping text, the
// number into all three colours.
struct Copy
{
    char letter;
    int color;
};

// The saver's arguments by position: settings file, shipping folder, letter, line count, colour,
// times. Numbers travel as decimal text, the form storedColors() later gives back.
QStringList saverArguments(const QTemporaryDir& dir, Copy copy, int lines, int times)
{
    return {dir.filePath("config/Plakaro.conf"), dir.filePath("app"),
            QString(QLatin1Char(copy.letter)),   QString::number(lines),
            QString::number(copy.color),         QString::number(times)};
}

// Permission bits do not bind a superuser, so a test that relies on a read-only folder must start
// the saver through AnotherUser.
enum class As { ThisUser, UserPermissionsHoldFor };

// Runs one saver to its end, so two calls in a row never overlap. Returns its exit code, or -1
// when it did not start, crashed or took over 60 seconds; a process still running then is killed
// by QProcess's destructor.
int runSaver(const QStringList& arguments, As as = As::ThisUser)
{
    QProcess saver;
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    if (as == As::ThisUser)
        saver.start(QStringLiteral(DEFAULTS_SAVER), arguments);
    else
        AnotherUser::start(saver, QStringLiteral(DEFAULTS_SAVER), arguments);
    if (!saver.waitForFinished(60000) || saver.exitStatus() != QProcess::NormalExit)
        return -1;
    return saver.exitCode();
}

bool makeFolders(const QTemporaryDir& dir)
{
    return QDir(dir.path()).mkpath("config") && QDir(dir.path()).mkpath("app");
}

} // namespace

// Every test builds its own temporary config and app folders, runs savers on them and compares
// both files byte for byte or colour for colour. The tests cover saves one after the other, saves
// that overlap, and a save whose shipping folder refuses writes.
class TestTwoCopies : public QObject
{
    Q_OBJECT

private slots:
    // Both orders are run, so a result that depended on the letter and not on who saved last would
    // fail one row.
    void lastSaveWins_data()
    {
        QTest::addColumn<char>("firstLetter");
        QTest::addColumn<char>("secondLetter");
        QTest::newRow("a then b") << 'a' << 'b';
        QTest::newRow("b then a") << 'b' << 'a';
    }

    void lastSaveWins()
    {
        QFETCH(char, firstLetter);
        QFETCH(char, secondLetter);
        QTemporaryDir dir;
        QVERIFY(makeFolders(dir));
        // The colour follows the letter, not the position: 'a' is 255 and 'b' is 65280 in either
        // row.
        const Copy first{firstLetter, firstLetter == 'a' ? 255 : 65280};
        const Copy second{secondLetter, secondLetter == 'a' ? 255 : 65280};
        // The first copy's text is the longer one, so a second save that only overwrote its
        // start would leave the first's tail behind.
        QCOMPARE(runSaver(saverArguments(dir, first, bigText, 1)), 0);
        QCOMPARE(runSaver(saverArguments(dir, second, 10, 1)), 0);

        const QString color = QString::number(second.color);
        QCOMPARE(storedColors(dir.filePath("config/Plakaro.conf")),
                 (QStringList{color, color, color}));
        QCOMPARE(fileBytes(dir.filePath("app/shipping.cfg")), savedBytes(second.letter, 10));
    }

    void savesAtTheSameTimeNeverTearAFile()
    {
        QTemporaryDir dir;
        QVERIFY(makeFolders(dir));
        const Copy a{'a', 255};
        const Copy b{'b', 65280};
        const QByteArray aBytes = savedBytes('a', bigText);
        const QByteArray bBytes = savedBytes('b', bigText / 2);

        QProcess first;
        QProcess second;
        // Both are started before either is waited for, so that their saves can overlap.
        first.start(QStringLiteral(DEFAULTS_SAVER), saverArguments(dir, a, bigText, 40));
        second.start(QStringLiteral(DEFAULTS_SAVER), saverArguments(dir, b, bigText / 2, 40));
        QVERIFY(first.waitForStarted() && second.waitForStarted());

        // Read both files over and over while the copies save; every read must find one
        // copy's save whole.
        int reads = 0;
        // Ends only when both have stopped, so reading goes on while the slower one still saves.
        while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
            const QByteArray shipping = fileBytes(dir.filePath("app/shipping.cfg"));
            // Before the first save there is no file to judge, so a read that brought nothing is
            // passed over.
            if (!shipping.isEmpty() && shipping != unreadableFile)
                QVERIFY2(shipping == aBytes || shipping == bBytes,
                         qPrintable(
                             QStringLiteral("torn shipping.cfg of %1 bytes").arg(shipping.size())));
            const QStringList colors = storedColors(dir.filePath("config/Plakaro.conf"));
            // An empty first entry means no Heading line was found. Otherwise all three colours
            // must come from one copy: 255, 255, 65280 would be a mix and fails.
            if (!colors.first().isEmpty())
                QVERIFY2(colors == QStringList(3, "255") || colors == QStringList(3, "65280"),
                         qPrintable(colors.join(u',')));
            ++reads;
            // Besides pausing for up to a millisecond, these calls let QProcess notice that its
            // process ended. No event loop runs here, so without them state() would stay at
            // Running and the loop would not end.
            first.waitForFinished(1);
            second.waitForFinished(1);
        }
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(reads > 0);
        // Either copy may have saved last, but now the file must be there and whole.
        const QByteArray last = fileBytes(dir.filePath("app/shipping.cfg"));
        QVERIFY(last == aBytes || last == bBytes);
    }

    void unwritableFolderKeepsTheOldFileWhole()
    {
        QTemporaryDir dir;
        QVERIFY(makeFolders(dir));
        const QByteArray old = savedBytes('o', 50);
        {
            // The inner block closes the file, so the old bytes are on disk before permissions
            // change and the saver starts.
            QFile file(dir.filePath("app/shipping.cfg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        // Read and execute let the saver list and enter the folder, but not create, rename or
        // remove anything in it.
        const auto readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        const auto openFolder =
            readOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        // QTemporaryDir makes its folder for the owner alone. Another user needs the execute bit
        // here to reach app and config at all.
        QVERIFY(QFile::setPermissions(dir.path(), readOnlyFolder));
        QVERIFY(QFile::setPermissions(dir.filePath("app"), readOnlyFolder));
        // Open to everyone, since the saver may not be the owner; the settings half of the save
        // has to succeed.
        QVERIFY(QFile::setPermissions(dir.filePath("config"), openFolder));

        const int status =
            runSaver(saverArguments(dir, {'n', 255}, bigText, 1), As::UserPermissionsHoldFor);
        // Done before the first comparison, because a failing QCOMPARE leaves the test at once and
        // would skip it.
        QVERIFY(QFile::setPermissions(dir.filePath("app"), openFolder));

        QCOMPARE(status, 3); // saved the settings, not the shipping file
        QCOMPARE(fileBytes(dir.filePath("app/shipping.cfg")), old);
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // also fail this.
        QCOMPARE(QDir(dir.filePath("app")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"shipping.cfg"});
        QCOMPARE(storedColors(dir.filePath("config/Plakaro.conf")),
                 (QStringList{"255", "255", "255"}));
    }
};

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "test_two_copies.moc"
