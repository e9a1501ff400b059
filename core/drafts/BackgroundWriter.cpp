/*
 * Passes work from callers to one worker thread through a single pending slot and a removal flag,
 * both guarded by m_mutex. The public methods change that state and signal m_wake; run() takes the
 * work out under the lock, does the disk part unlocked and then signals m_done.
 */
#include "core/drafts/BackgroundWriter.h"

// m_thread is declared last in the class, so everything run() uses exists before the thread
// starts.
BackgroundWriter::BackgroundWriter(QString path, std::chrono::milliseconds spacing, Outcome outcome,
                                   SyncedDisk& disk)
    : m_path(std::move(path)), m_spacing(spacing), m_outcome(std::move(outcome)), m_disk(disk),
      m_thread([this] { run(); })
{
}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWriter::keep(Bytes bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(bytes);
    }
    m_wake.notify_one();
}

void BackgroundWriter::remove()
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending.reset();
        m_removeWanted = true;
    }
    m_wake.notify_one();
}

void BackgroundWriter::flush()
{
    std::unique_lock lock(m_mutex);
    m_hurry = true;
    m_wake.notify_one();
    m_done.wait(lock, [this] { return idle(); });
    m_hurry = false;
}

void BackgroundWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_removeWanted || m_stopping; });
        // Removal goes first: remove() empties m_pending, so bytes found beside the flag came
        // after it and must still be written.
        if (m_removeWanted) {
            m_removeWanted = false;
            m_busy = true;
            lock.unlock();
            removeFile(m_path, m_disk);
            m_outcome(Result<>::success());
            lock.lock();
        } else if (m_pending) {
            const auto due = m_lastWrite + m_spacing;
            if (!m_stopping && !m_hurry && std::chrono::steady_clock::now() < due) {
                // With a spacing of 1000 ms and a write begun at 5000, bytes kept at 5300 wait
                // until 6000; newer ones replace them without ending the wait.
                m_wake.wait_until(lock, due, [this] { return m_stopping || m_hurry; });
                continue; // look again: newer bytes, a removal or the end may have come
            }
            const Bytes bytes = std::move(*m_pending);
            m_pending.reset();
            // Set before unlocking, so flush() keeps waiting while the bytes are neither pending
            // nor on disk. The outcome must not call flush(), which would wait for its own thread.
            m_busy = true;
            m_lastWrite = std::chrono::steady_clock::now();
            lock.unlock();
            m_outcome(replaceFile(m_path, bytes(), m_disk));
            lock.lock();
        } else {
            return; // stopping, nothing left
        }
        m_busy = false;
        m_done.notify_all();
    }
}
