#pragma once

#include "domain/low_voltage_watch.h"
#include "domain/telemetry_data.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// The pack as direct control watches it, whatever runs: the floor the low-voltage cut sets
// for the active profile, and whether the pack has stayed below it. It cuts nothing: the
// operator drives the motor there, and a program's runner has its own watch.
class PackVoltageMonitor {
public:
    // Takes a sample that came at `atMs` under the floor in force now; a floor that moved
    // (another profile, another setting) starts the watch afresh. True when the pack has
    // just turned low.
    bool take(const TelemetryData& sample, const std::optional<double>& floorVolts, qint64 atMs);
    bool isLow() const { return m_watch.isLow(); }
    const std::optional<double>& floorVolts() const { return m_watch.floorVolts(); }

private:
    LowVoltageWatch m_watch;
};

} // namespace corvane
