#pragma once

#include "physics/propulsion_setup.h"

namespace corvane {

// The propeller's static load: thrust and drag torque, both growing with the square of its
// angular speed (so absorbed power grows with the cube).
class Propeller {
public:
    Propeller(const PropellerSpec& spec, double airDensityKgM3);

    double thrustNewtons(double omega) const { return m_thrustFactor * omega * omega; }
    double torqueNewtonMetres(double omega) const { return m_torqueFactor * omega * omega; }
    // Drag torque per (rad/s)², for solving the torque balance.
    double torqueFactor() const { return m_torqueFactor; }

private:
    double m_thrustFactor;
    double m_torqueFactor;
};

} // namespace corvane
