// Two copies of the program recording into one history file at the same moment: every ad is
// there once, none is lost. Each copy is a process of its own (history_recorder).
#include "RawDatabase.h"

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

QSet<QString> expectedHeadings()
{
    QSet<QString> headings;
    for (int i = 0; i < ownAds; ++i)
        headings << QStringLiteral("first %1").arg(i) << QStringLiteral("second %1").arg(i);
    for (int i = 0; i < sharedAds; ++i)
        headings << QStringLiteral("shared %1").arg(i);
    return headings;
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
            QVERIFY(AdHistory(path).recent(1, 0).empty());

        std::unique_ptr<QProcess> copies[2];
        const QString names[2] = {QStringLiteral("first"), QStringLiteral("second")};
        for (int i = 0; i < 2; ++i) {
            copies[i] = std::make_unique<QProcess>();
            copies[i]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copies[i]->start(QStringLiteral(HISTORY_RECORDER),
                             {path, names[i], QString::number(ownAds), QString::number(sharedAds)});
        }
        for (auto& copy : copies)
            QVERIFY(copy->waitForStarted());
        // Both begin together, creating the file or not.
        for (auto& copy : copies)
            copy->write("go\n");
        for (auto& copy : copies) {
            QVERIFY(copy->waitForFinished(90000));
            QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy->exitCode(), 0);
        }

        AdHistory history(path);
        const std::vector<AdSummary> ads = history.recent(-1, 0);
        QCOMPARE(history.lastError(), QString());
        QSet<QString> headings;
        for (const AdSummary& ad : ads)
            headings << ad.heading;
        QCOMPARE(ads.size(), std::size_t(2 * ownAds + sharedAds));
        QCOMPARE(headings, expectedHeadings());
        // The word index holds every record as well.
        QCOMPARE(history.search(QStringLiteral("shared"), -1, 0).size(), std::size_t(sharedAds));
        QCOMPARE(history.search(QStringLiteral("second"), -1, 0).size(), std::size_t(ownAds));
        QVERIFY(wordIndexMatchesAds(path));
    }
};

QTEST_GUILESS_MAIN(TestHistoryTwoCopies)
#include "test_history_two_copies.moc"
