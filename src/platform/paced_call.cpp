/*
 * Every way to the action ends in call(), which clears the pending timer and restarts the period.
 */
#include "paced_call.h"

#include <algorithm>

namespace corvane {

PacedCall::PacedCall(Clock& clock, qint64 periodMs, std::function<void()> action)
    : m_clock(clock), m_periodMs(periodMs), m_action(std::move(action))
{
}

void PacedCall::request()
{
    if (m_due.isActive())
        return;
    // With a period of 100 and a last call at 1000, a request at 1030 waits 70 ms.
    const qint64 waitMs =
        m_lastCallMs ? std::max<qint64>(0, *m_lastCallMs + m_periodMs - m_clock.monotonicMs()) : 0;
    m_due = m_clock.singleShot(waitMs, [this] { call(); });
}

void PacedCall::flush()
{
    if (m_due.isActive())
        call();
}

void PacedCall::callNow()
{
    call();
}

void PacedCall::call()
{
    m_due.cancel();
    m_lastCallMs = m_clock.monotonicMs();
    m_action();
}

} // namespace corvane
