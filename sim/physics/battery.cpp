/*
 * Tracks charge by subtracting drawn current over time, and turns it into pack voltage through a
 * cell curve. The curve must be non-empty and sorted by rising charge.
 */
#include "physics/battery.h"

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

constexpr double kSecondsPerHour = 3600.0;

} // namespace

Battery::Battery(BatterySpec spec)
    : m_spec(std::move(spec)), m_stateOfCharge(m_spec.initialStateOfCharge)
{
}

double Battery::openCircuitVoltage() const
{
    const std::vector<OcvPoint>& curve = m_spec.cellOcvCurve;
    const auto upper = std::find_if(curve.begin(), curve.end(), [this](const OcvPoint& point) {
        return point.stateOfCharge >= m_stateOfCharge;
    });
    double cellVolts = 0.0;
    // Outside the curve the nearest end point's voltage holds.
    if (upper == curve.end()) {
        cellVolts = curve.back().volts;
    } else if (upper == curve.begin()) {
        cellVolts = upper->volts;
    } else {
        const OcvPoint& lower = *(upper - 1);
        // Between 3.8 V at 0.5 and 3.9 V at 0.6, a charge of 0.55 gives 3.85 V per cell.
        const double fraction =
            (m_stateOfCharge - lower.stateOfCharge) / (upper->stateOfCharge - lower.stateOfCharge);
        cellVolts = lower.volts + fraction * (upper->volts - lower.volts);
    }
    return m_spec.cells * cellVolts;
}

void Battery::draw(double currentA, double dtSeconds)
{
    // 36 A for 100 s is 1 Ah, a fifth of a 5 Ah pack.
    const double drawnAh = currentA * dtSeconds / kSecondsPerHour;
    m_stateOfCharge = std::clamp(m_stateOfCharge - drawnAh / m_spec.capacityAh, 0.0, 1.0);
}

} // namespace corvane
