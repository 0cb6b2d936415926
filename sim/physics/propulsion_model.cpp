#include "physics/propulsion_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace corvane {

namespace {

// The mechanical time constant of a 5-inch setup is a few tens of milliseconds; inner steps
// this short keep transients right whatever tick the caller uses.
constexpr double kMaxSubstepSeconds = 0.005;
constexpr double kRpmPerRadPerSecond = 60.0 / (2.0 * std::numbers::pi);
constexpr double kGramsPerNewton = 1000.0 / 9.80665;

PropulsionSetup validated(PropulsionSetup setup)
{
    setup.validate();
    return setup;
}

double quantised(double value, double step)
{
    return std::round(value / step) * step;
}

double approach(double value, double target, double dtSeconds, double timeConstantSeconds)
{
    if (timeConstantSeconds <= 0.0) {
        return target;
    }
    return target + (value - target) * std::exp(-dtSeconds / timeConstantSeconds);
}

} // namespace

PropulsionModel::PropulsionModel(PropulsionSetup setup)
    : m_setup(validated(std::move(setup))), m_battery(m_setup.battery),
      m_propeller(m_setup.propeller, m_setup.airDensityKgM3),
      m_loadCell(m_setup.loadCell, m_setup.seed),
      m_esc(m_setup.esc.thermal.heatCapacityJPerK, m_setup.ambientTemperatureC),
      m_motor(m_setup.motor.thermal.heatCapacityJPerK, m_setup.ambientTemperatureC),
      m_inertia(m_setup.motor.rotorInertiaKgM2 + m_setup.propeller.inertiaKgM2()),
      m_torqueConstant(m_setup.motor.torqueConstant()),
      // The no-load current is the loss at the no-load speed of its voltage; the loss torque
      // is taken as proportional to speed.
      m_lossTorquePerOmega(m_torqueConstant * m_torqueConstant * m_setup.motor.noLoadCurrentA /
                           m_setup.motor.noLoadCurrentVoltage)
{
    const double ocv = m_battery.openCircuitVoltage();
    m_state.stateOfCharge = m_battery.stateOfCharge();
    m_state.openCircuitVoltage = ocv;
    m_state.batteryCurrentA = m_setup.esc.quiescentCurrentA;
    m_state.packVoltage = ocv - m_setup.battery.packResistanceOhm() * m_state.batteryCurrentA;
    m_state.escTemperatureC = m_esc.temperature();
    m_state.motorTemperatureC = m_motor.temperature();
}

void PropulsionModel::setArmed(bool armed)
{
    m_armed = armed;
    if (!armed) {
        // A disarmed ESC stops switching at once; only the ramp up is eased.
        m_state.duty = 0.0;
    }
}

void PropulsionModel::step(double dtSeconds, double throttle)
{
    if (!std::isfinite(dtSeconds) || dtSeconds <= 0.0) {
        return;
    }
    const double command = std::isfinite(throttle) ? std::clamp(throttle, 0.0, 1.0) : 0.0;
    const EscSpec& esc = m_setup.esc;
    const double targetDuty = m_armed ? esc.idleDuty + (esc.maxDuty - esc.idleDuty) * command : 0.0;
    const auto substeps =
        std::max<std::int64_t>(1, std::llround(std::ceil(dtSeconds / kMaxSubstepSeconds)));
    const double substep = dtSeconds / static_cast<double>(substeps);
    for (std::int64_t i = 0; i < substeps; ++i) {
        advance(substep, targetDuty);
    }
    m_loadCell.advance(dtSeconds);
}

void PropulsionModel::advance(double dtSeconds, double targetDuty)
{
    const EscSpec& esc = m_setup.esc;
    const double duty = approach(m_state.duty, targetDuty, dtSeconds, esc.dutyTimeConstantSeconds);
    const double ocv = m_battery.openCircuitVoltage();
    const double packResistance = m_setup.battery.packResistanceOhm();
    // Seen from the winding, the ESC turns the pack into a source of duty × voltage behind
    // duty² × the pack's resistance, in series with its own and the winding's.
    const double sourceVoltage = ocv - packResistance * esc.quiescentCurrentA;
    const double loopResistance =
        m_setup.motor.windingResistanceOhm + esc.resistanceOhm + duty * duty * packResistance;
    const double ke = m_torqueConstant;

    double omega = solveSpeed(dtSeconds, ke * duty * sourceVoltage / loopResistance,
                              ke * ke / loopResistance + m_lossTorquePerOmega);
    double motorCurrent = (duty * sourceVoltage - ke * omega) / loopResistance;
    if (motorCurrent < 0.0) {
        // The ESC does not brake: once the back-EMF passes its output the motor coasts.
        omega = solveSpeed(dtSeconds, 0.0, m_lossTorquePerOmega);
        motorCurrent = 0.0;
    }
    m_omega = omega;

    const double batteryCurrent = duty * motorCurrent + esc.quiescentCurrentA;
    const double packVoltage = ocv - packResistance * batteryCurrent;
    m_state.stateOfCharge = m_battery.stateOfCharge();
    m_battery.draw(batteryCurrent, dtSeconds);

    const double motorHeat = motorCurrent * motorCurrent * m_setup.motor.windingResistanceOhm +
                             m_lossTorquePerOmega * omega * omega;
    const double escHeat =
        motorCurrent * motorCurrent * esc.resistanceOhm + packVoltage * esc.quiescentCurrentA;
    const double ambient = m_setup.ambientTemperatureC;
    m_motor.exchange(dtSeconds, motorHeat, conductance(m_setup.motor.thermal), ambient);
    m_esc.exchange(dtSeconds, escHeat, conductance(esc.thermal), ambient);

    m_state.duty = duty;
    m_state.rpm = omega * kRpmPerRadPerSecond;
    m_state.motorCurrentA = motorCurrent;
    m_state.batteryCurrentA = batteryCurrent;
    m_state.openCircuitVoltage = ocv;
    m_state.packVoltage = packVoltage;
    m_state.thrustGrams =
        m_propellerMounted ? m_propeller.thrustNewtons(omega) * kGramsPerNewton : 0.0;
    m_state.escTemperatureC = m_esc.temperature();
    m_state.motorTemperatureC = m_motor.temperature();
}

double PropulsionModel::solveSpeed(double dtSeconds, double driveTorque,
                                   double dampingPerOmega) const
{
    // Backward Euler on J·dω/dt = drive − damping·ω − k·ω²: stable for any step and at rest
    // exactly where the torques balance. The positive root of k·ω² + b·ω − c = 0, written so
    // that it stays accurate when k is tiny or zero.
    const double inertiaRate = m_inertia / dtSeconds;
    const double b = inertiaRate + dampingPerOmega;
    const double c = inertiaRate * m_omega + driveTorque;
    const double drag = m_propellerMounted ? m_propeller.torqueFactor() : 0.0;
    return 2.0 * c / (b + std::sqrt(b * b + 4.0 * drag * c));
}

double PropulsionModel::conductance(const ThermalSpec& thermal) const
{
    const double krpm = m_omega * kRpmPerRadPerSecond / 1000.0;
    return thermal.stillAirConductanceWPerK + thermal.airflowConductanceWPerKPerKrpm * krpm;
}

void PropulsionModel::setPropellerMounted(bool mounted)
{
    m_propellerMounted = mounted;
    m_inertia = m_setup.motor.rotorInertiaKgM2 + (mounted ? m_setup.propeller.inertiaKgM2() : 0.0);
}

void PropulsionModel::tare()
{
    m_loadCell.tare(m_state.thrustGrams);
}

PropulsionReadings PropulsionModel::readings()
{
    const SensorResolution& resolution = m_setup.resolution;
    const double polePairs = m_setup.motor.poles / 2.0;
    const double erpm = quantised(m_state.rpm * polePairs, resolution.erpm);
    PropulsionReadings readings;
    readings.voltage = quantised(m_state.packVoltage, resolution.voltage);
    readings.current = quantised(m_state.batteryCurrentA, resolution.current);
    readings.rpm = static_cast<int>(std::lround(erpm / polePairs));
    readings.thrustGrams = m_loadCell.read(m_state.thrustGrams);
    readings.escTemperatureC = quantised(m_state.escTemperatureC, resolution.escTemperature);
    readings.motorTemperatureC = quantised(m_state.motorTemperatureC, resolution.motorTemperature);
    return readings;
}

} // namespace corvane
