/*
 * Runs timers against a counter that moves only in advance(). The clock and its timer handles meet
 * in Schedule, which keeps a queue sorted by due time and a map from timer id to queue key; the
 * two must always change together. Handles hold the schedule weakly, so cancelling one after the
 * schedule is gone does nothing. There is no locking, so clock and handles belong on one thread.
 */
#include "manual_clock.h"

#include <utility>

namespace corvane {

struct ManualClock::Schedule {
    struct Entry {
        quint64 timerId = 0;
        qint64 periodMs = 0; // 0 for a one-shot timer
        // Shared, so advance() can keep the function alive while the callback runs, even if it
        // cancels its own timer and the entry is erased.
        std::shared_ptr<std::function<void()>> callback;
    };
    using Key = std::pair<qint64, quint64>; // due time, then scheduling order

    qint64 nowMs = 0;
    qint64 wallAtZeroMs = 0; // since the Unix epoch
    quint64 nextSequence = 0;
    std::map<Key, Entry> queue;
    std::map<quint64, Key> keyOfTimer; // timer id → where it waits in the queue

    quint64 add(qint64 dueMs, qint64 periodMs, std::function<void()> callback)
    {
        // The id equals the sequence number of the timer's first key and stays fixed, while put()
        // draws a new number at each rescheduling. Timers due at the same moment thus fire in the
        // order they were last queued.
        const quint64 timerId = nextSequence;
        put(dueMs,
            {timerId, periodMs, std::make_shared<std::function<void()>>(std::move(callback))});
        return timerId;
    }

    void put(qint64 dueMs, Entry entry)
    {
        const Key key{dueMs, nextSequence++};
        keyOfTimer[entry.timerId] = key;
        queue.emplace(key, std::move(entry));
    }

    void remove(quint64 timerId)
    {
        auto found = keyOfTimer.find(timerId);
        if (found == keyOfTimer.end())
            return;
        queue.erase(found->second);
        keyOfTimer.erase(found);
    }
};

namespace {

class ManualTimerControl final : public TimerControl {
public:
    ManualTimerControl(std::weak_ptr<ManualClock::Schedule> schedule, quint64 timerId)
        : m_schedule(std::move(schedule)), m_timerId(timerId)
    {
    }
    void cancel() override
    {
        if (auto schedule = m_schedule.lock())
            schedule->remove(m_timerId);
    }
    bool isActive() const override
    {
        auto schedule = m_schedule.lock();
        return schedule && schedule->keyOfTimer.contains(m_timerId);
    }

private:
    std::weak_ptr<ManualClock::Schedule> m_schedule;
    quint64 m_timerId;
};

} // namespace

ManualClock::ManualClock(QDateTime wallStart) : m_schedule(std::make_shared<Schedule>())
{
    m_schedule->wallAtZeroMs = wallStart.toMSecsSinceEpoch();
}

ManualClock::~ManualClock() = default;

QDateTime ManualClock::now() const
{
    return m_local.at(m_schedule->wallAtZeroMs + m_schedule->nowMs);
}

qint64 ManualClock::monotonicMs() const
{
    return m_schedule->nowMs;
}

Timer ManualClock::singleShot(qint64 ms, std::function<void()> callback)
{
    const quint64 id =
        m_schedule->add(m_schedule->nowMs + std::max<qint64>(ms, 0), 0, std::move(callback));
    return Timer(std::make_unique<ManualTimerControl>(m_schedule, id));
}

Timer ManualClock::periodic(qint64 periodMs, std::function<void()> callback)
{
    // A period of 0 would requeue at the same due time and keep advance() looping for ever.
    const qint64 period = std::max<qint64>(periodMs, 1);
    const quint64 id = m_schedule->add(m_schedule->nowMs + period, period, std::move(callback));
    return Timer(std::make_unique<ManualTimerControl>(m_schedule, id));
}

void ManualClock::advance(qint64 ms)
{
    // Keep the schedule alive even if a callback destroys this clock's owner graph.
    const std::shared_ptr<Schedule> schedule = m_schedule;
    const qint64 target = schedule->nowMs + std::max<qint64>(ms, 0);
    // The front is read afresh each round, since callbacks may add or cancel timers. With a period
    // of 100, advance(250) from 0 fires at 100 and 200, ends at 250 and leaves 300 queued.
    while (!schedule->queue.empty() && schedule->queue.begin()->first.first <= target) {
        auto first = schedule->queue.begin();
        const qint64 due = first->first.first;
        Schedule::Entry entry = std::move(first->second);
        schedule->queue.erase(first);
        // Set before the callback runs, so now() and any timer it schedules count from the due
        // time and not from target.
        schedule->nowMs = due;
        // The callback is held here, not in the queue: it may cancel its own timer, or a
        // periodic one may be rescheduled before it runs, so the callback can cancel that too.
        const auto callback = entry.callback;
        if (entry.periodMs > 0)
            schedule->put(due + entry.periodMs, std::move(entry));
        else
            schedule->keyOfTimer.erase(entry.timerId);
        (*callback)();
    }
    schedule->nowMs = target;
}

void ManualClock::setWallTime(const QDateTime& wall)
{
    // With nowMs at 5000 the stored base is wall minus 5000, so now() gives wall at once; due
    // times do not move.
    m_schedule->wallAtZeroMs = wall.toMSecsSinceEpoch() - m_schedule->nowMs;
}

int ManualClock::pendingTimers() const
{
    // A periodic timer counts once, as only its next firing is queued.
    return int(m_schedule->queue.size());
}

} // namespace corvane
