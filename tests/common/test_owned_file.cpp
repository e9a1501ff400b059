// A file swapped by someone else between the look at it and its opening: the open never blocks,
// and what it opened is used only when it is the very file that was looked at.
#include "core/common/OwnedFile.h"
#include "core/common/Result.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using Swap = std::function<bool(const QString& path, const QString& folder)>;
Q_DECLARE_METATYPE(Swap)

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOwnedFile : public QObject
{
    Q_OBJECT

private slots:
    void swappedEntryIsRefused_data()
    {
        QTest::addColumn<Swap>("swap");
        QTest::newRow("a FIFO") << Swap([](const QString& path, const QString&) {
            return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        });
        QTest::newRow("another file") << Swap([](const QString& path, const QString& folder) {
            const QString other = folder + QStringLiteral("/other");
            return writeFile(other, "other") && ::rename(QFile::encodeName(other).constData(),
                                                         QFile::encodeName(path).constData()) == 0;
        });
        QTest::newRow("a link to another file") << Swap(
            [](const QString& path, const QString& folder) {
                const QString other = folder + QStringLiteral("/other");
                return writeFile(other, "other") && QFile::remove(path) && QFile::link(other, path);
            });
    }

    void swappedEntryIsRefused()
    {
        QFETCH(Swap, swap);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shipping.cfg"));
        QVERIFY(writeFile(path, "mine"));

        // Were the open to wait for a writer on the FIFO, this would be the one to come, and
        // would see that it was waited for.
        std::atomic_bool opened = false;
        std::atomic_bool readerWaited = false;
        std::thread writer;
        bool swapped = false;
        QFile file;
        const Result<> done = OwnedFile::openForReading(file, path, [&] {
            swapped = swap(path, dir.path());
            writer = std::thread([&] {
                const QByteArray name = QFile::encodeName(path);
                for (int tries = 0; tries < 100 && !opened; ++tries) {
                    QThread::msleep(50);
                    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        readerWaited = !opened;
                        ::close(fd);
                        return;
                    }
                }
            });
        });
        opened = true;
        writer.join();
        QVERIFY(swapped);
        QVERIFY2(!readerWaited, "the open waited for a writer");
        QVERIFY2(!done, qPrintable(QString::fromLatin1(file.readAll())));
        QVERIFY(!done.reason().isEmpty());
    }

    // Nothing swapped: the file the look found is the one read.
    void untouchedFileIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shipping.cfg"));
        QVERIFY(writeFile(path, "mine"));
        QFile file;
        const Result<> opened = OwnedFile::openForReading(file, path, [] {});
        QVERIFY2(opened, qPrintable(opened.reason()));
        QCOMPARE(file.readAll(), QByteArray("mine"));
    }
};

QTEST_GUILESS_MAIN(TestOwnedFile)
#include "test_owned_file.moc"
