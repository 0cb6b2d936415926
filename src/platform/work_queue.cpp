/*
 * Runs jobs on one worker thread and posts their completions to the queue object, or runs both
 * inline. The mutex guards the deque, the running count and the stop flag; m_wake rouses the
 * worker, m_idle rouses finishPending().
 */
#include "work_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

namespace corvane {

WorkQueue::WorkQueue(Where where, QObject* parent) : QObject(parent), m_where(where)
{
    if (m_where == Where::onItsThread)
        m_thread = std::thread([this] { run(); });
}

WorkQueue::~WorkQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WorkQueue::post(std::function<void()> job, std::function<void()> done)
{
    if (m_where == Where::atOnce) {
        job();
        done();
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(job), std::move(done)});
    }
    m_wake.notify_one();
}

void WorkQueue::finishPending()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void WorkQueue::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Stopping alone does not end the loop: with two jobs left when the flag is set, both
        // still run first.
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_running;
        lock.unlock();
        job.work();
        // Queued to this object: a completion posted while the queue goes is dropped with it.
        QMetaObject::invokeMethod(this, std::move(job.done), Qt::QueuedConnection);
        lock.lock();
        // Lowered only after the completion is posted, so finishPending() finds it among the
        // posted events once the count is 0.
        --m_running;
        m_idle.notify_all();
    }
}

} // namespace corvane
