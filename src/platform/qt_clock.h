#pragma once

#include "clock.h"
#include "local_time_cache.h"

#include <QElapsedTimer>
#include <QObject>

namespace corvane {

// The clock of the running application: the local wall clock, a monotonic stopwatch and
// QTimers on the current thread's event loop. Wall time is stamped on every sample, so its
// local offset comes from a cache.
class QtClock final : public Clock {
public:
    QtClock();
    ~QtClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    Timer singleShot(qint64 ms, std::function<void()> callback) override;
    Timer periodic(qint64 periodMs, std::function<void()> callback) override;

private:
    Timer start(qint64 ms, bool repeat, std::function<void()> callback);

    LocalTimeCache m_local;
    QElapsedTimer m_stopwatch;
    QObject m_timerParent; // owns every QTimer, so none outlives the clock
};

} // namespace corvane
