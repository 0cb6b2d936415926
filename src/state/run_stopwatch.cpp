/*
 * Adds up the time between starts and stops: 300 ms running, a stop, then 200 ms more read as 500
 * ms.
 */
#include "run_stopwatch.h"

namespace corvane {

void RunStopwatch::start()
{
    if (!m_startedAtMs)
        m_startedAtMs = m_clock.monotonicMs();
}

void RunStopwatch::stop()
{
    if (!m_startedAtMs)
        return;
    m_banked += m_clock.monotonicMs() - *m_startedAtMs;
    m_startedAtMs.reset();
}

qint64 RunStopwatch::elapsedMs() const
{
    return m_banked + (m_startedAtMs ? m_clock.monotonicMs() - *m_startedAtMs : 0);
}

} // namespace corvane
