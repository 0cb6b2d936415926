#pragma once

#include "physics/propulsion_setup.h"

namespace corvane {

// The pack's charge and its resting voltage; the drop under load is the caller's, who knows
// the current.
class Battery {
public:
    explicit Battery(BatterySpec spec);

    double stateOfCharge() const { return m_stateOfCharge; }
    double openCircuitVoltage() const;
    void draw(double currentA, double dtSeconds);

private:
    BatterySpec m_spec;
    double m_stateOfCharge;
};

} // namespace corvane
