#pragma once

#include "clock.h"
#include "local_time_cache.h"

#include <map>

namespace corvane {

// A clock that moves only when told to. advance(ms) fires every timer that falls due in
// the interval in time order (timers scheduled by those callbacks included) and leaves
// the clock at the end of the interval, so a 30-second deadline takes no real time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime wallStart = QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
    ~ManualClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    Timer singleShot(qint64 ms, std::function<void()> callback) override;
    Timer periodic(qint64 periodMs, std::function<void()> callback) override;

    void advance(qint64 ms);
    // Fires what is already due without moving time (e.g. timers of 0 ms).
    void runDue() { advance(0); }
    // Moves the wall clock alone, as when the operator changes the system time.
    void setWallTime(const QDateTime& wall);
    int pendingTimers() const;

    struct Schedule;

private:
    std::shared_ptr<Schedule> m_schedule;
    LocalTimeCache m_local;
};

} // namespace corvane
