#pragma once

#include "physics/battery.h"
#include "physics/load_cell.h"
#include "physics/propeller.h"
#include "physics/propulsion_readings.h"
#include "physics/propulsion_setup.h"
#include "physics/propulsion_state.h"
#include "physics/thermal_mass.h"

namespace corvane {

// Battery, ESC, motor and propeller on a load cell, integrated in time. The caller owns time:
// it calls step() from its own tick, of any length. Nothing here is random but the load cell,
// so the truth is the same for every seed.
class PropulsionModel {
public:
    // Throws PropulsionSetupException when the setup cannot be simulated.
    explicit PropulsionModel(PropulsionSetup setup = {});

    // While disarmed the ESC does not drive the motor: it coasts down, whatever the throttle.
    void setArmed(bool armed);
    bool isArmed() const { return m_armed; }

    // Advances the model by `dtSeconds` with the ESC commanded to `throttle`, a fraction of its
    // range from 0 (idle) to 1 (full), clamped. A throttle that is not finite counts as 0 (the
    // motor is never driven on a broken command); an interval that is not a finite positive
    // number changes nothing.
    void step(double dtSeconds, double throttle);

    void tare();
    // A known mass on the load cell (0: none), as a check of its calibration puts one on.
    void setPlacedMass(double grams) { m_loadCell.setPlacedMass(grams); }
    // A motor without its propeller turns free: no thrust, no drag, only its own rotor to
    // spin up. Mounted from the start.
    void setPropellerMounted(bool mounted);
    bool propellerMounted() const { return m_propellerMounted; }
    // Every call is a fresh reading, with its own load cell noise.
    PropulsionReadings readings();

    const PropulsionSetup& setup() const { return m_setup; }
    const PropulsionState& state() const { return m_state; }

private:
    void advance(double dtSeconds, double targetDuty);
    double solveSpeed(double dtSeconds, double driveTorque, double dampingPerOmega) const;
    double conductance(const ThermalSpec& thermal) const;

    PropulsionSetup m_setup;
    Battery m_battery;
    Propeller m_propeller;
    LoadCell m_loadCell;
    ThermalMass m_esc;
    ThermalMass m_motor;
    double m_inertia;
    bool m_propellerMounted = true;
    double m_torqueConstant;
    double m_lossTorquePerOmega;
    bool m_armed = false;
    double m_omega = 0.0;
    PropulsionState m_state;
};

} // namespace corvane
