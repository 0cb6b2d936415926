#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// One point of a cell's open-circuit voltage curve: at `stateOfCharge` (0 empty … 1 full) the
// resting cell reads `volts`.
struct OcvPoint {
    double stateOfCharge = 0.0;
    double volts = 0.0;
};

// How fast a part gives its heat away: a floor in still air, plus what the propeller's wash
// adds, growing with the motor's speed.
struct ThermalSpec {
    double heatCapacityJPerK = 30.0;
    double stillAirConductanceWPerK = 0.12;
    double airflowConductanceWPerKPerKrpm = 0.06;
};

struct BatterySpec {
    int cells = 6;
    // A typical lithium-polymer cell at rest, sorted by state of charge.
    std::vector<OcvPoint> cellOcvCurve{{0.00, 3.27}, {0.05, 3.61}, {0.10, 3.69}, {0.20, 3.73},
                                       {0.30, 3.77}, {0.40, 3.79}, {0.50, 3.82}, {0.60, 3.87},
                                       {0.70, 3.92}, {0.80, 4.00}, {0.90, 4.08}, {1.00, 4.20}};
    double cellResistanceOhm = 0.012;
    double capacityAh = 1.5;
    double initialStateOfCharge = 1.0;

    double packResistanceOhm() const { return cells * cellResistanceOhm; }
};

struct EscSpec {
    // The duty the ESC holds at zero throttle while armed (it keeps the motor turning) and at
    // full throttle.
    double idleDuty = 0.045;
    double maxDuty = 1.0;
    // The ESC eases its duty toward the command rather than jumping, as its ramp-up does.
    double dutyTimeConstantSeconds = 0.08;
    // Switches, traces and connectors in series with the winding.
    double resistanceOhm = 0.02;
    // What the ESC draws from the pack for itself, armed or not; it ends as heat in the ESC.
    double quiescentCurrentA = 0.2;
    ThermalSpec thermal{8.0, 0.35, 0.02};
};

struct MotorSpec {
    double kv = 1900.0;
    double windingResistanceOhm = 0.055;
    // No-load current as a datasheet gives it: measured at `noLoadCurrentVoltage`. The loss it
    // stands for (bearings, iron) grows with speed.
    double noLoadCurrentA = 1.1;
    double noLoadCurrentVoltage = 10.0;
    int poles = 14;
    // Bell and shaft; the propeller adds its own.
    double rotorInertiaKgM2 = 2.4e-6;
    ThermalSpec thermal{30.0, 0.12, 0.06};

    // Back-EMF constant, equal to the torque constant in SI units (V·s/rad = N·m/A).
    double torqueConstant() const;
};

struct PropellerSpec {
    double diameterInch = 5.0;
    double pitchInch = 4.5;
    int blades = 3;
    double massGrams = 4.5;

    double diameterMetres() const;
    // Static coefficients (thrust = Ct·ρ·n²·D⁴, absorbed power = Cp·ρ·n³·D⁵, n in rev/s).
    double thrustCoefficient() const;
    double powerCoefficient() const;
    double inertiaKgM2() const;
};

struct LoadCellSpec {
    double noiseStdGrams = 1.5;
    // The zero wanders slowly: a random drift with this spread, forgetting its past over the
    // time constant.
    double driftStdGrams = 3.0;
    double driftTimeConstantSeconds = 900.0;
    double resolutionGrams = 0.1;
    // How far the cell's calibration is off: it reports the load this many percent high
    // (negative: low). A bench's own calibration, which the application only checks.
    double scaleErrorPercent = 0.0;
};

// The steps in which the sensors report.
struct SensorResolution {
    double voltage = 0.01;
    double current = 0.01;
    // ESC telemetry gives electrical rpm in hundreds, so mechanical rpm comes in steps of
    // 100 / pole pairs.
    double erpm = 100.0;
    double escTemperature = 1.0;
    double motorTemperature = 0.1;
};

// The whole truth behind a virtual bench: a 2306-class 1900 KV motor on a 6S pack turning a
// 5×4.5 three-blade propeller, unless told otherwise.
struct PropulsionSetup {
    BatterySpec battery;
    EscSpec esc;
    MotorSpec motor;
    PropellerSpec propeller;
    LoadCellSpec loadCell;
    SensorResolution resolution;
    double ambientTemperatureC = 22.0;
    double airDensityKgM3 = 1.225;
    std::uint64_t seed = 20240601;

    // Throws PropulsionSetupException naming the first value the model cannot work with.
    void validate() const;
};

} // namespace corvane
