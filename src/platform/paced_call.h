#pragma once

#include "clock.h"

#include <functional>
#include <optional>

#include <QtGlobal>

namespace corvane {

// An action carried out on request, at most once a period: the first request after a quiet
// period is carried out at the clock's next chance, so that whatever else the same turn of
// the event loop changes goes with it, and the requests that come while a period runs are
// folded into one call at its end. Publishes what a flood of input changed at a pace its
// listeners can follow, without holding back the first change.
class PacedCall {
public:
    PacedCall(Clock& clock, qint64 periodMs, std::function<void()> action);

    void request();
    // Carries out a pending request at once; nothing when none is pending.
    void flush();
    // Carries out the action at once, pending or not, folding a pending request into it.
    void callNow();
    // Drops a pending request.
    void cancel() { m_due.cancel(); }
    bool isPending() const { return m_due.isActive(); }

private:
    void call();

    Clock& m_clock;
    qint64 m_periodMs;
    std::function<void()> m_action;
    std::optional<qint64> m_lastCallMs;
    Timer m_due;
};

} // namespace corvane
