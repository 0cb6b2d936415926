#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <QObject>

namespace corvane {

// File work the event loop must not wait for: each job runs on a thread of the queue's own,
// one after the other in the order given, and its completion runs afterwards on the thread
// that made the queue, from its event loop. A job touches only what it was handed; the
// completion is where results meet the application. Made `atOnce`, the queue runs the job
// and then its completion inside post(), as the command line and the tests want: nothing
// then waits for an event loop, and what follows a post() sees its outcome.
class WorkQueue : public QObject {
    Q_OBJECT

public:
    enum class Where { atOnce, onItsThread };

    explicit WorkQueue(Where where, QObject* parent = nullptr);
    // Runs every job already given to its end (a report half written is worse than a
    // late exit), then stops; completions not yet run are dropped with the queue.
    ~WorkQueue() override;
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void post(std::function<void()> job, std::function<void()> done);

    // Blocks until every job given so far has run, then runs their completions: for the
    // tests and benchmarks of the threaded queue, which then need no event loop to wait on.
    void finishPending();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void run();

    const Where m_where;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    int m_running = 0;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once everything it uses exists
};

} // namespace corvane
