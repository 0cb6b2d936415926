#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace corvane {

// Pushes a file to the disk on a thread of its own when asked, so the event loop never
// waits for the disk. The thread only calls the sync on the descriptor it was given and
// shares nothing but its flags: this is I/O handed off, not logic running in parallel.
class JournalSyncer {
public:
    explicit JournalSyncer(int descriptor);
    // Finishes a push already asked for, then stops; the descriptor is left open.
    ~JournalSyncer();
    JournalSyncer(const JournalSyncer&) = delete;
    JournalSyncer& operator=(const JournalSyncer&) = delete;

    // Returns at once; requests made while a push runs are served by one more push.
    void request();
    // The error number of the first push that failed since the last call, 0 while every
    // push succeeded; the next push may succeed again.
    int takeError() { return m_error.exchange(0, std::memory_order_acq_rel); }

    // Pushes the descriptor's data to the disk on the calling thread; the error number, or
    // 0 on success.
    static int syncNow(int descriptor);

private:
    void run();

    const int m_descriptor;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_pending = false;
    bool m_stopping = false;
    std::atomic<int> m_error{0};
    std::thread m_thread; // last: starts once everything it uses exists
};

} // namespace corvane
