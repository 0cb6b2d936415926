#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include <QDateTime>
#include <QtGlobal>
#include <qcoro/qcorotask.h>

namespace corvane {

// What a clock hands back for each scheduled timer. Cancelling is idempotent; destroying
// the handle cancels the timer, so a timer never outlives the object that wanted it.
class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

class Timer {
public:
    Timer() = default;
    explicit Timer(std::unique_ptr<TimerControl> control) : m_control(std::move(control)) {}
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    void cancel();
    bool isActive() const { return m_control && m_control->isActive(); }

private:
    std::unique_ptr<TimerControl> m_control;
};

// All time the core sees: wall time, monotonic time, timers and an awaitable sleep.
// Production passes a QtClock; tests pass a ManualClock and move time by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // The local wall time, with the zone's present offset from UTC (Qt::OffsetFromUTC): cheap
    // to compare, subtract and print. Calendar arithmetic across a change of offset wants
    // toLocalTime() first.
    virtual QDateTime now() const = 0;
    virtual qint64 monotonicMs() const = 0;

    // Calls `callback` once after `ms` milliseconds (0 or less: at the next chance).
    [[nodiscard]] virtual Timer singleShot(qint64 ms, std::function<void()> callback) = 0;
    // Calls `callback` every `periodMs` milliseconds until cancelled (period at least 1 ms).
    [[nodiscard]] virtual Timer periodic(qint64 periodMs, std::function<void()> callback) = 0;

    // Resumes the awaiting coroutine after `ms` milliseconds of this clock's time.
    QCoro::Task<void> sleep(qint64 ms);
};

} // namespace corvane
