/*
 * Times how long the pack stays below its floor, using only the moments passed in.
 */
#include "low_voltage_watch.h"

#include <cmath>

namespace corvane {

LowVoltageWatch::LowVoltageWatch(std::optional<double> floorVolts) : m_floor(floorVolts) {}

bool LowVoltageWatch::take(const std::optional<double>& volts, qint64 atMs)
{
    if (!m_floor || !volts || !std::isfinite(*volts) || *volts <= 0)
        return m_low;
    if (*volts >= *m_floor) {
        m_belowSinceMs.reset();
        m_low = false;
        return m_low;
    }
    // Only the first low reading starts the clock: low from 5000, the pack counts as low at 6000.
    if (!m_belowSinceMs)
        m_belowSinceMs = atMs;
    m_low = atMs - *m_belowSinceMs >= holdMs;
    return m_low;
}

} // namespace corvane
