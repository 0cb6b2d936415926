/*
 * Signals a low pack once per drop, by comparing the watch's state before and after it takes a
 * sample.
 */
#include "pack_voltage_monitor.h"

namespace corvane {

bool PackVoltageMonitor::take(const TelemetryData& sample, const std::optional<double>& floorVolts,
                              qint64 atMs)
{
    if (floorVolts != m_watch.floorVolts())
        m_watch = LowVoltageWatch(floorVolts);
    const bool was = m_watch.isLow();
    return m_watch.take(sample.voltage, atMs) && !was;
}

} // namespace corvane
