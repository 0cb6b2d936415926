#include "sample_flood_gate.h"

#include "state_logging.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr qint64 boundOfWindow =
    qint64(SampleFloodGate::floodFactor) * SampleFloodGate::windowPeriods;

} // namespace

SampleFloodGate::SampleFloodGate(qint64 samplingPeriodMs)
    : m_periodMs(std::max<qint64>(samplingPeriodMs, 1)), m_windowMs(m_periodMs * windowPeriods)
{
}

bool SampleFloodGate::admits(qint64 arrivalMs)
{
    m_arrivals.push_back(arrivalMs);
    while (m_arrivals.front() <= arrivalMs - m_windowMs)
        m_arrivals.pop_front();
    // Only whether the bound is passed matters: the window keeps at most one arrival past it.
    if (qint64(m_arrivals.size()) > boundOfWindow + 1)
        m_arrivals.pop_front();

    const bool flooding = qint64(m_arrivals.size()) > boundOfWindow;
    // A pace hovering at the bound goes in and out of it; that is one burst, logged once.
    const bool newBurst =
        flooding && !m_flooding && (!m_lastFloodMs || arrivalMs - *m_lastFloodMs > m_windowMs);
    if (newBurst) {
        qCWarning(lcState).noquote()
            << QStringLiteral("SampleFloodGate: samples arrive more than %1 times as often as the "
                              "profile's sampling period of %2 ms asks; one per period is "
                              "recorded until the pace falls back.")
                   .arg(floodFactor)
                   .arg(m_periodMs);
    }
    if (flooding)
        m_lastFloodMs = arrivalMs;
    m_flooding = flooding;
    if (m_flooding && arrivalMs - m_lastKeptMs < m_periodMs)
        return false;
    m_lastKeptMs = arrivalMs;
    return true;
}

} // namespace corvane
