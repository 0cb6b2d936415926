/*
 * Drives the propulsion model from a clock instead of a tick of its own. Calls that change or read
 * the model first run it up to the present, so elapsed time is simulated under the settings that
 * held during it. Throttle is kept raw here and turned into a fraction only when the model steps.
 */
#include "bench_motor.h"

#include "protocol/analizer_status.h"
#include "protocol/device_command.h"

#include <algorithm>

namespace corvane {

namespace {

// A resting lithium cell below this is being damaged.
constexpr double lowCellVolts = 3.3;

// Maps the raw range onto 0 to 1; the cast keeps the division from truncating to whole numbers.
double throttleFraction(int raw)
{
    return double(raw - SetThrottleCommand::rawMin) /
           (SetThrottleCommand::rawMax - SetThrottleCommand::rawMin);
}

} // namespace

// Model time starts at the clock's present reading, so time before construction is never
// simulated.
BenchMotor::BenchMotor(Clock& clock, PropulsionSetup setup)
    : m_clock(clock), m_model(std::move(setup)), m_modelTimeMs(clock.monotonicMs()),
      m_throttleRaw(SetThrottleCommand::rawMin), m_floorRaw(SetThrottleCommand::rawMin)
{
}

void BenchMotor::arm(int armThrottleRaw)
{
    catchUp();
    // The floor stays within the raw scale, which keeps the bounds of the later throttle clamp in
    // order.
    m_floorRaw = std::clamp(armThrottleRaw, SetThrottleCommand::rawMin, SetThrottleCommand::rawMax);
    m_throttleRaw = m_floorRaw;
    m_model.setArmed(true);
}

void BenchMotor::disarm()
{
    catchUp();
    m_model.setArmed(false);
    m_throttleRaw = m_floorRaw = SetThrottleCommand::rawMin;
}

void BenchMotor::setThrottleRaw(int raw)
{
    catchUp();
    m_throttleRaw = std::clamp(raw, m_floorRaw, SetThrottleCommand::rawMax);
}

void BenchMotor::setPropellerMounted(bool mounted)
{
    catchUp();
    m_model.setPropellerMounted(mounted);
}

void BenchMotor::tare()
{
    catchUp();
    m_model.tare();
}

void BenchMotor::setPlacedMass(double grams)
{
    catchUp();
    m_model.setPlacedMass(grams);
}

bool BenchMotor::isSpinning()
{
    catchUp();
    // Judged on the model's true speed, not on the rounded reading.
    return m_model.state().rpm >= spinningRpm;
}

PropulsionReadings BenchMotor::read()
{
    catchUp();
    return m_model.readings();
}

const PropulsionModel& BenchMotor::model()
{
    catchUp();
    return m_model;
}

// Splits the elapsed time into steps of at most maxStepMs: a gap of 50 ms runs as 20, 20 and 10. A
// second call at the same clock time does nothing.
void BenchMotor::catchUp()
{
    const qint64 now = m_clock.monotonicMs();
    const double throttle = throttleFraction(m_throttleRaw);
    while (m_modelTimeMs < now) {
        const qint64 step = std::min(maxStepMs, now - m_modelTimeMs);
        m_model.step(double(step) / 1000.0, throttle);
        m_modelTimeMs += step;
    }
}

quint32 BenchMotor::limitsPassed(const PropulsionReadings& readings, double restingVolts,
                                 const MotorProfile& profile)
{
    quint32 bits = 0;
    if (readings.current > profile.maxCurrent)
        bits |= AnalizerStatus::WarnOverCurrent;
    if (readings.rpm > profile.maxRpm)
        bits |= AnalizerStatus::WarnOverRpm;
    if (readings.thrustGrams > profile.maxThrust)
        bits |= AnalizerStatus::WarnOverThrust;
    if (readings.escTemperatureC > profile.maxEscTemp)
        bits |= AnalizerStatus::WarnEscOverheat;
    if (readings.motorTemperatureC > profile.maxMotorTemp)
        bits |= AnalizerStatus::WarnMotorOverheat;
    // A profile with no cell count skips this check; with 4 cells the threshold is 13.2 V, so 13.0
    // V sets the bit.
    if (profile.cells > 0 && restingVolts < profile.cells * lowCellVolts)
        bits |= AnalizerStatus::WarnBatteryLow;
    return bits;
}

} // namespace corvane
