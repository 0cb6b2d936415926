#pragma once

#include "platform/clock.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// A monotonic stopwatch on the injected clock that can be stopped and started again; the
// time while stopped does not count.
class RunStopwatch {
public:
    explicit RunStopwatch(const Clock& clock) : m_clock(clock) {}

    void start();
    void stop();
    bool isRunning() const { return m_startedAtMs.has_value(); }
    qint64 elapsedMs() const;

private:
    const Clock& m_clock;
    qint64 m_banked = 0;
    std::optional<qint64> m_startedAtMs;
};

} // namespace corvane
