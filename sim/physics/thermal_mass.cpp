/*
 * Moves a body's temperature along an exponential toward the level where heat in equals heat lost.
 */
#include "physics/thermal_mass.h"

#include <cmath>

namespace corvane {

ThermalMass::ThermalMass(double heatCapacityJPerK, double temperatureC)
    : m_heatCapacity(heatCapacityJPerK), m_temperature(temperatureC)
{
}

void ThermalMass::exchange(double dtSeconds, double heatW, double conductanceWPerK, double ambientC)
{
    // Needs a conductance above zero: 10 W through 0.5 W/K settles 20 K above ambient.
    const double settled = ambientC + heatW / conductanceWPerK;
    const double remaining = std::exp(-dtSeconds * conductanceWPerK / m_heatCapacity);
    m_temperature = settled + (m_temperature - settled) * remaining;
}

} // namespace corvane
