// Two copies of the program recording into one history file at the same moment: every ad is
// there once, none is lost. Each copy is a process of its own (history_recorder); both wait for
// one go, so they really run at once.
#include "tests/history/RawDatabase.h"

#include "modules/history/AdHistory.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int ownAds = 150;
constexpr int sharedAds = 60;

QSet<QString> expectedHeadings(int own, int shared)
{
    QSet<QString> headings;
    for (int i = 0; i < own; ++i)
        headings << QStringLiteral("first %1").arg(i) << QStringLiteral("second %1").arg(i);
    for (int i = 0; i < shared; ++i)
        headings << QStringLiteral("shared %1").arg(i);
    return headings;
}

// Starts two copies on PATH and lets them go at the same moment; true when both recorded all.
bool runTwoCopies(const QString& path, int own, int shared)
{
    const QString go = path + QStringLiteral(".go");
    QFile::remove(go);
    std::unique_ptr<QProcess> copies[2];
    const QString names[2] = {QStringLiteral("first"), QStringLiteral("second")};
    for (int i = 0; i < 2; ++i) {
        copies[i] = std::make_unique<QProcess>();
        copies[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i]->start(QStringLiteral(HISTORY_RECORDER),
                         {path, names[i], QString::number(own), QString::number(shared), go});
    }
    for (auto& copy : copies) {
        if (!copy->waitForStarted())
            return false;
    }
    // Both wait for the go file, so both begin together, creating the file or not.
    QFile(go).open(QIODevice::WriteOnly);
    bool allRecorded = true;
    for (auto& copy : copies) {
        allRecorded = copy->waitForFinished(90000) && copy->exitStatus() == QProcess::NormalExit &&
                      copy->exitCode() == 0 && allRecorded;
    }
    return allRecorded;
}

} // namespace

class TestHistoryTwoCopies : public QObject
{
    Q_OBJECT

private slots:
    void everyAdOnceNothingLost_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("both start a new file") << false;
        QTest::newRow("file already there") << true;
    }

    void everyAdOnceNothingLost()
    {
        QFETCH(bool, fileThere);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/history.sqlite"));
        if (fileThere)
            QVERIFY(AdHistory(path).recent(1, 0).value().empty());
        else
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));

        QVERIFY(runTwoCopies(path, ownAds, sharedAds));

        AdHistory history(path);
        const std::vector<AdSummary> ads = history.recent(-1, 0).value();
        QCOMPARE(history.problems(), QString());
        QSet<QString> headings;
        for (const AdSummary& ad : ads)
            headings << ad.heading;
        QCOMPARE(ads.size(), std::size_t(2 * ownAds + sharedAds));
        QCOMPARE(headings, expectedHeadings(ownAds, sharedAds));
        // The word index holds every record as well.
        QCOMPARE(history.search(QStringLiteral("shared"), -1, 0).value().size(),
                 std::size_t(sharedAds));
        QCOMPARE(history.search(QStringLiteral("second"), -1, 0).value().size(),
                 std::size_t(ownAds));
        QVERIFY(wordIndexMatchesAds(path));
    }

    // The moment two copies make a new file is the narrow one; it is run many times over.
    void newFileRaceManyTimes()
    {
        constexpr int rounds = 200;
        for (int round = 0; round < rounds; ++round) {
            QTemporaryDir dir;
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
            const QString path = dir.filePath(QStringLiteral("data/history.sqlite"));
            QVERIFY2(runTwoCopies(path, 2, 1), qPrintable(QStringLiteral("round %1").arg(round)));
            AdHistory history(path);
            QCOMPARE(history.recent(-1, 0).value().size(), std::size_t(5));
            QCOMPARE(history.problems(), QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestHistoryTwoCopies)
#include "test_history_two_copies.moc"
