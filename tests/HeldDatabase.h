#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

// Another program holding an SQLite file: sqlite3 in an exclusive transaction that has written a
// row of its own, until release().
class HeldDatabase
{
public:
    // SIGNAL_FILE: where sqlite3 says it holds the file (what it prints into a pipe is buffered).
    HeldDatabase(const QString& path, const QString& signalFile, const QByteArray& write)
    {
        m_holder.setProcessChannelMode(QProcess::ForwardedChannels);
        m_holder.start(QStringLiteral("sqlite3"), {path});
        m_holder.write("BEGIN EXCLUSIVE;\n" + write + "\n.shell touch " +
                       QFile::encodeName(signalFile) + "\n");
        m_signalFile = signalFile;
    }
    ~HeldDatabase() { release(); }

    // True once sqlite3 holds the file; false when it did not start (install sqlite3).
    bool waitUntilHeld()
    {
        if (!m_holder.waitForStarted())
            return false;
        // On a thread without an event loop, nothing else sends what was written.
        m_holder.waitForBytesWritten();
        for (int waited = 0; waited < 1000 && !QFile::exists(m_signalFile); ++waited)
            QTest::qWait(10);
        return QFile::exists(m_signalFile);
    }

    void release()
    {
        if (m_holder.state() == QProcess::NotRunning)
            return;
        m_holder.write("COMMIT;\n.quit\n");
        m_holder.closeWriteChannel();
        m_holder.waitForFinished(10000);
    }

private:
    QProcess m_holder;
    QString m_signalFile;
};
