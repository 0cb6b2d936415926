#pragma once

#include "domain/motor_profile.h"
#include "physics/propulsion_model.h"
#include "platform/clock.h"

#include <QtGlobal>

namespace corvane {

// The analyzer's hold on the motor: arming, the raw throttle with its arm floor, and the
// physical model brought up to the clock's time before anything is read from it.
class BenchMotor {
public:
    // The longest step the model takes when it catches up with the clock.
    static constexpr qint64 maxStepMs = 20;
    // Below this speed the motor does not count as spinning.
    static constexpr double spinningRpm = 300.0;

    BenchMotor(Clock& clock, PropulsionSetup setup);

    void arm(int armThrottleRaw);
    void disarm();
    // Clamped to the raw scale and held at or above the arm throttle.
    void setThrottleRaw(int raw);
    void tare();
    void setPlacedMass(double grams);
    // Takes the propeller off or puts it back, as of the clock's time.
    void setPropellerMounted(bool mounted);

    bool isArmed() const { return m_model.isArmed(); }
    bool isSpinning();
    int throttleRaw() const { return m_throttleRaw; }
    PropulsionReadings read();
    // The truth behind the readings, as of the clock's time.
    const PropulsionModel& model();

    // The limit-warning bits the readings pass under `profile`. The pack is judged at rest
    // (`restingVolts`), as the bench's own last-ditch check: a sag under load is the
    // application's to weigh.
    static quint32 limitsPassed(const PropulsionReadings& readings, double restingVolts,
                                const MotorProfile& profile);

private:
    void catchUp();

    Clock& m_clock;
    PropulsionModel m_model;
    qint64 m_modelTimeMs;
    int m_throttleRaw;
    int m_floorRaw;
};

} // namespace corvane
