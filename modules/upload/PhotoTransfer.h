#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// How a step of an upload ended: done, failed with a reason the seller reads, or cancelled.
struct StepOutcome
{
    enum class End { Done, Failed, Cancelled };
    End end = End::Done;
    QString reason;
    // The server refused the user name or password: ask for it again next time.
    bool loginRefused = false;

    static StepOutcome done() { return {}; }
    static StepOutcome failed(const QString& reason) { return {End::Failed, reason}; }
    static StepOutcome cancelled() { return {End::Cancelled, {}}; }
    static StepOutcome refusedLogin(const QString& reason) { return {End::Failed, reason, true}; }
};

// Puts one file into the seller's folder on their server (WebDAV or SFTP), without blocking the
// thread it was made on. Emits finished exactly once for each start().
class PhotoTransfer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sends BYTES as NAME into the folder; a file of that name already there is replaced.
    virtual void start(const QString& name, const QByteArray& bytes) = 0;
    // Removes NAME from the folder again (the settings' Test button).
    virtual void remove(const QString& name) = 0;
    // Ends the transfer at once; finished(cancelled) follows.
    virtual void cancel() = 0;

signals:
    void progress(qint64 sent, qint64 total);
    void finished(const StepOutcome& outcome);
};
