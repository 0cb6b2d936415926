#pragma once

#include <optional>

#include <QtGlobal>

namespace corvane {

// Whether the pack has stayed below its floor long enough to mean it. A step of throttle sags
// a healthy pack for a moment and it recovers; a pack running flat stays down. Time is the
// caller's (the moments the readings came), so the rule knows no clock.
class LowVoltageWatch {
public:
    static constexpr qint64 holdMs = 1000;

    // No floor: nothing is ever low.
    explicit LowVoltageWatch(std::optional<double> floorVolts = std::nullopt);

    // Takes the pack reading that came at `atMs` and says whether the pack has read below the
    // floor, without a reading at or above it, for at least `holdMs`. A sample without a
    // voltage, or with none above zero (the ESC's telemetry not read), changes nothing.
    bool take(const std::optional<double>& volts, qint64 atMs);
    bool isLow() const { return m_low; }
    const std::optional<double>& floorVolts() const { return m_floor; }

private:
    std::optional<double> m_floor;
    std::optional<qint64> m_belowSinceMs;
    bool m_low = false;
};

} // namespace corvane
