// The one result type: a value or a reason, never both, and a failure never reads as success
// even when its reason is empty.
#include "core/common/Result.h"

#include <QTest>

#include <memory>

class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void valueOrReason()
    {
        const Result<int> good = 7;
        QVERIFY(good.ok());
        QCOMPARE(good.value(), 7);
        QVERIFY(good.reason().isEmpty());

        const Result<int> bad = Failure{QStringLiteral("The disk is full.")};
        QVERIFY(!bad);
        QCOMPARE(bad.reason(), QStringLiteral("The disk is full."));
    }

    void failureWithoutWordsIsStillFailure()
    {
        const Result<> bad = Failure{};
        QVERIFY(!bad.ok());
        QVERIFY(Result<>::success().ok());
    }

    void moveOnlyValue()
    {
        Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
        const std::unique_ptr<int> taken = std::move(made).value();
        QCOMPARE(*taken, 3);
    }
};

QTEST_GUILESS_MAIN(TestResult)
#include "test_result.moc"
