/*
 * Rejects a propulsion setup whose figures cannot describe a real drive, and derives motor and
 * propeller constants from the figures it holds. validate() hands the parts to their helpers in
 * turn, and these pass their conditions to require(), which throws at the first one that fails.
 * The derived methods keep no state, compute afresh at each call and check nothing themselves, so
 * their results mean something only for a setup that passes validate().
 */
#include "physics/propulsion_setup.h"

#include "physics/propulsion_setup_exception.h"

#include <cmath>
#include <numbers>

namespace corvane {

namespace {

constexpr double kMetresPerInch = 0.0254;

// A fit to static test-stand data of small multirotor propellers: thrust grows a little less
// than in proportion to blade count and pitch ratio, absorbed power a little more steeply with
// pitch.
constexpr double kThrustFitScale = 0.0597;
// Going from two blades to three multiplies thrust by 1.5^0.75, about 1.36, rather than 1.5.
constexpr double kThrustBladeExponent = 0.75;
constexpr double kThrustPitchExponent = 0.8;
constexpr double kPowerFitScale = 0.0285;
constexpr double kPowerBladeExponent = 0.85;
// Doubling the pitch ratio multiplies absorbed power by 2^1.5, about 2.83, but thrust only by
// 2^0.8, about 1.74.
constexpr double kPowerPitchExponent = 1.5;

// Callers state the condition that must hold, not the fault. A comparison with NaN is false, so a
// NaN figure fails its range check like any other bad value.
void require(bool holds, const char* what)
{
    if (!holds) {
        throw PropulsionSetupException(QStringLiteral("Propulsion setup: %1").arg(what));
    }
}

double pitchRatio(const PropellerSpec& propeller)
{
    // A diameter of zero is a valid setup, so it must not reach the division. The ratio 0 then
    // makes both coefficients 0, as 0 raised to a positive power is 0.
    return propeller.diameterInch > 0.0 ? propeller.pitchInch / propeller.diameterInch : 0.0;
}

void validateThermal(const ThermalSpec& thermal, const char* heatCapacity, const char* conductance)
{
    require(thermal.heatCapacityJPerK > 0.0, heatCapacity);
    // The still-air part must be above zero because it is all that carries heat away at
    // standstill; the airflow part may be zero, which makes cooling independent of speed.
    require(thermal.stillAirConductanceWPerK > 0.0 && thermal.airflowConductanceWPerKPerKrpm >= 0.0,
            conductance);
}

void validateBattery(const BatterySpec& battery)
{
    require(battery.cells >= 1, "a pack needs at least one cell");
    require(battery.capacityAh > 0.0, "the pack capacity must be positive");
    require(battery.cellResistanceOhm >= 0.0, "the cell resistance cannot be negative");
    require(battery.initialStateOfCharge >= 0.0 && battery.initialStateOfCharge <= 1.0,
            "the initial state of charge must lie between 0 and 1");
    require(!battery.cellOcvCurve.empty(), "the cell voltage curve is empty");
    // Starts below 0 so that a first point at exactly 0 passes the strict comparison.
    double previous = -1.0;
    for (const OcvPoint& point : battery.cellOcvCurve) {
        // Equal neighbours fail as well as falling ones: 0.05 followed by 0.05 is refused, so the
        // gap between two points is never zero.
        require(point.stateOfCharge > previous && point.stateOfCharge <= 1.0,
                "the cell voltage curve must rise strictly in state of charge from 0 to 1");
        require(point.volts > 0.0, "the cell voltage curve holds a voltage that is not positive");
        previous = point.stateOfCharge;
    }
}

void validateEsc(const EscSpec& esc)
{
    require(esc.idleDuty >= 0.0 && esc.idleDuty <= esc.maxDuty && esc.maxDuty <= 1.0,
            "ESC duties must satisfy 0 <= idle <= max <= 1");
    require(esc.dutyTimeConstantSeconds >= 0.0, "the ESC ramp time cannot be negative");
    require(esc.resistanceOhm >= 0.0, "the ESC resistance cannot be negative");
    require(esc.quiescentCurrentA >= 0.0, "the ESC quiescent current cannot be negative");
    validateThermal(esc.thermal, "the ESC heat capacity must be positive",
                    "the ESC cooling must be positive at rest and cannot fall with speed");
}

void validateMotor(const MotorSpec& motor)
{
    require(motor.kv > 0.0, "the motor KV must be positive");
    // The cell and ESC resistances may be zero but this one may not, which keeps the total
    // resistance in series with the winding above zero.
    require(motor.windingResistanceOhm > 0.0, "the winding resistance must be positive");
    require(motor.noLoadCurrentA >= 0.0, "the no-load current cannot be negative");
    require(motor.noLoadCurrentVoltage > 0.0, "the no-load current's voltage must be positive");
    // Poles come in north-south pairs: 14 poles make 7 pairs, so an electrical step of 100 rpm is
    // about 14.3 rpm at the shaft.
    require(motor.poles >= 2 && motor.poles % 2 == 0, "a motor has an even number of poles");
    require(motor.rotorInertiaKgM2 > 0.0, "the rotor inertia must be positive");
    validateThermal(motor.thermal, "the motor heat capacity must be positive",
                    "the motor cooling must be positive at rest and cannot fall with speed");
}

void validatePropeller(const PropellerSpec& propeller)
{
    // Zeros pass on purpose: a shaft without a propeller is a setup the formulas below can handle.
    require(propeller.diameterInch >= 0.0 && propeller.pitchInch >= 0.0 && propeller.blades >= 0 &&
                propeller.massGrams >= 0.0,
            "propeller sizes, blades and mass cannot be negative");
}

void validateSensors(const LoadCellSpec& loadCell, const SensorResolution& resolution)
{
    require(loadCell.noiseStdGrams >= 0.0 && loadCell.driftStdGrams >= 0.0,
            "load cell noise and drift cannot be negative");
    require(loadCell.driftTimeConstantSeconds > 0.0,
            "the load cell drift time constant must be positive");
    // The percentage acts as a factor of 1 + percent/100, so at -100 the cell would report nothing
    // whatever the load. The comparison already stops NaN; isfinite() is there for infinity.
    require(loadCell.scaleErrorPercent > -100.0 && std::isfinite(loadCell.scaleErrorPercent),
            "the load cell scale error must be finite and above -100 %");
    require(loadCell.resolutionGrams > 0.0 && resolution.voltage > 0.0 &&
                resolution.current > 0.0 && resolution.erpm > 0.0 &&
                resolution.escTemperature > 0.0 && resolution.motorTemperature > 0.0,
            "sensor resolutions must be positive");
}

} // namespace

double MotorSpec::torqueConstant() const
{
    // Turns KV from rpm per volt into rad/s per volt and inverts it: 1900 KV gives 60 / (2π ·
    // 1900), about 0.00503 N·m/A. KV must not be zero here.
    return 60.0 / (2.0 * std::numbers::pi * kv);
}

double PropellerSpec::diameterMetres() const
{
    return diameterInch * kMetresPerInch;
}

double PropellerSpec::thrustCoefficient() const
{
    // Three blades at 5×4.5 inches have a pitch ratio of 0.9, which gives 0.0597 · 2.28 · 0.919,
    // about 0.125.
    return kThrustFitScale * std::pow(blades, kThrustBladeExponent) *
           std::pow(pitchRatio(*this), kThrustPitchExponent);
}

double PropellerSpec::powerCoefficient() const
{
    return kPowerFitScale * std::pow(blades, kPowerBladeExponent) *
           std::pow(pitchRatio(*this), kPowerPitchExponent);
}

double PropellerSpec::inertiaKgM2() const
{
    // Blades as thin rods from the hub to the tip.
    const double radius = diameterMetres() / 2.0;
    // The mass is that of the whole propeller, so the blade count drops out of m·r²/3. With 4.5 g
    // and a radius of 0.0635 m this gives about 6.0e-6 kg·m².
    return massGrams / 1000.0 * radius * radius / 3.0;
}

void PropulsionSetup::validate() const
{
    validateBattery(battery);
    validateEsc(esc);
    validateMotor(motor);
    validatePropeller(propeller);
    validateSensors(loadCell, resolution);
    // Any finite temperature will do, below zero included.
    require(std::isfinite(ambientTemperatureC), "the ambient temperature must be a number");
    require(airDensityKgM3 > 0.0, "the air density must be positive");
}

} // namespace corvane
