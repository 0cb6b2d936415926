#pragma once

namespace corvane {

// The true values of the moment, before any sensor sees them.
struct PropulsionState {
    double duty = 0.0;
    double rpm = 0.0;
    // Through the winding, and out of the pack (duty × winding current plus the ESC's own).
    double motorCurrentA = 0.0;
    double batteryCurrentA = 0.0;
    double openCircuitVoltage = 0.0;
    double packVoltage = 0.0;
    double stateOfCharge = 0.0;
    double thrustGrams = 0.0;
    double escTemperatureC = 0.0;
    double motorTemperatureC = 0.0;
};

} // namespace corvane
