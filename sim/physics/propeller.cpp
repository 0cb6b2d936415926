#include "physics/propeller.h"

#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// With n = ω / 2π: thrust = Ct·ρ·n²·D⁴ and torque = power / ω = Cp·ρ·n³·D⁵ / ω.
constexpr double kTwoPiSquared = 4.0 * std::numbers::pi * std::numbers::pi;
constexpr double kTwoPiCubed = 2.0 * std::numbers::pi * kTwoPiSquared;

} // namespace

Propeller::Propeller(const PropellerSpec& spec, double airDensityKgM3)
{
    const double diameter = spec.diameterMetres();
    const double diameter4 = std::pow(diameter, 4);
    m_thrustFactor = spec.thrustCoefficient() * airDensityKgM3 * diameter4 / kTwoPiSquared;
    m_torqueFactor = spec.powerCoefficient() * airDensityKgM3 * diameter4 * diameter / kTwoPiCubed;
}

} // namespace corvane
