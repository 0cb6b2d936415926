#pragma once

namespace corvane {

// What the bench's sensors report at one moment, in their own steps: the ESC's telemetry
// (pack voltage, pack current, rpm, ESC temperature), the load cell and the motor probe.
struct PropulsionReadings {
    double voltage = 0.0;
    double current = 0.0;
    int rpm = 0;
    double thrustGrams = 0.0;
    double escTemperatureC = 0.0;
    double motorTemperatureC = 0.0;
};

} // namespace corvane
