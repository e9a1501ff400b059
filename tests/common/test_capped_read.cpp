// A transfer read in pieces, as a network reply hands them out, never takes in more than one byte
// past its limit, however the pieces fall.
#include "core/common/CappedRead.h"

#include <QBuffer>
#include <QTest>

class TestCappedRead : public QObject
{
    Q_OBJECT

private slots:
    void readsUpToOneBytePastTheLimit_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("alreadyHeld");
        QTest::addColumn<bool>("within");
        // The size of the buffer afterwards, with the bytes held before included.
        QTest::addColumn<int>("held");

        QTest::newRow("less than the limit") << 10 << 16 << 0 << true << 10;
        QTest::newRow("exactly the limit") << 16 << 16 << 0 << true << 16;
        QTest::newRow("one byte more") << 17 << 16 << 0 << false << 17;
        // One byte past the limit is enough to know it was passed, so 17 of the 5000 bytes are
        // taken.
        QTest::newRow("far more") << 5000 << 16 << 0 << false << 17;
        // The limit counts the earlier bytes too: 12 held and 10 sent make 22, so 5 are taken and
        // the reading stops at 17.
        QTest::newRow("the rest of an earlier piece") << 10 << 16 << 12 << false << 17;
        QTest::newRow("already past the limit") << 10 << 16 << 17 << false << 17;
        // With a limit of 0 the one byte read is already the byte too many.
        QTest::newRow("nothing allowed") << 1 << 0 << 0 << false << 1;
    }

    void readsUpToOneBytePastTheLimit()
    {
        QFETCH(int, sent);
        QFETCH(int, limit);
        QFETCH(int, alreadyHeld);
        QFETCH(bool, within);
        QFETCH(int, held);

        QByteArray wire(sent, 'x');
        QBuffer source(&wire);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray into(alreadyHeld, 'y');

        QCOMPARE(readWithin(source, into, limit), within);
        QCOMPARE(into.size(), held);
    }

    void piecesAddUp()
    {
        QByteArray wire(40, 'x');
        QBuffer source(&wire);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray into;
        // 40 bytes stay under the limit of 100, so the first call drains the source and the second
        // must succeed without adding a byte.
        QVERIFY(readWithin(source, into, 100));
        QVERIFY(readWithin(source, into, 100)); // nothing more is ready
        QCOMPARE(into, wire);
    }
};

QTEST_GUILESS_MAIN(TestCappedRead)
#include "test_capped_read.moc"
