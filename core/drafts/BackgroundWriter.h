#pragma once

#include "core/common/Result.h"
#include "core/drafts/SyncedDisk.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Keeps one file up to date from a thread of its own, so the caller never waits for the disk.
// keep() hands over how to make the file's bytes (made on the worker, from a copy the caller
// took); only the latest one counts. Writes are at least SPACING apart, so continuous changes
// cost one write per SPACING, and each reaches the disk within SPACING plus one write.
class BackgroundWriter
{
public:
    using Bytes = std::function<QByteArray()>;
    // Called on the worker after each write or removal, with its outcome.
    using Outcome = std::function<void(const Result<>&)>;

    BackgroundWriter(QString path, std::chrono::milliseconds spacing, Outcome outcome,
                     SyncedDisk& disk = realDisk());
    // What is pending is written first.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    const QString& path() const { return m_path; }

    void keep(Bytes bytes);
    // Drops what is pending and removes the file (a later keep() writes it again).
    void remove();
    // Returns once what was handed over is on disk (or has failed).
    void flush();

private:
    void run();
    bool idle() const { return !m_pending && !m_removeWanted && !m_busy; }

    const QString m_path;
    const std::chrono::milliseconds m_spacing;
    const Outcome m_outcome;
    SyncedDisk& m_disk;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::optional<Bytes> m_pending;
    bool m_removeWanted = false;
    bool m_busy = false;
    bool m_hurry = false;
    bool m_stopping = false;
    std::chrono::steady_clock::time_point m_lastWrite{};
    std::thread m_thread;
};
