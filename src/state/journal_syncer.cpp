/*
 * Runs disk syncs on a worker thread that sleeps until a flag is set. request() and the destructor
 * each set theirs under m_mutex and wake run(), which syncs with the mutex released so that
 * callers are not held up.
 */
#include "journal_syncer.h"

#include <cerrno>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace corvane {

JournalSyncer::JournalSyncer(int descriptor) : m_descriptor(descriptor), m_thread([this] { run(); })
{
}

JournalSyncer::~JournalSyncer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void JournalSyncer::request()
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = true;
    }
    m_wake.notify_one();
}

int JournalSyncer::syncNow(int descriptor)
{
#ifdef Q_OS_WIN
    return ::_commit(descriptor) == 0 ? 0 : errno;
#else
    return ::fdatasync(descriptor) == 0 ? 0 : errno;
#endif
}

void JournalSyncer::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // Pending is checked before stopping, so a last request is still served.
        if (!m_pending)
            return;
        m_pending = false;
        lock.unlock();
        const int error = syncNow(m_descriptor);
        if (error != 0) {
            int none = 0;
            // Swaps only when the value is 0, which keeps the first failure.
            m_error.compare_exchange_strong(none, error, std::memory_order_release);
        }
        lock.lock();
    }
}

} // namespace corvane
