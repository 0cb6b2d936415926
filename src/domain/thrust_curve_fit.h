#pragma once

#include "flight_controller_settings.h"
#include "tune_point.h"

#include <optional>
#include <span>
#include <vector>

namespace corvane {

// The thrust-curve exponent that makes the measured thrust most nearly linear in the
// controller's actuator, inside SPIN_MIN…SPIN_MAX of its output range.
//
// T(pwm) interpolates the points' thrust linearly over their outputs, clamped at both ends.
// For an exponent e, actuator a maps to lin_e(a) = (e − 1 + √((1 − e)² + 4·e·a)) / (2·e)
// (a itself for e = 0), clamped to 0…1, then to the output PWM_MIN + (PWM_MAX − PWM_MIN) ·
// (SPIN_MIN + (SPIN_MAX − SPIN_MIN) · lin_e(a)), and L_e(a) is T there. The spread of e is
// the population standard deviation of the 1000 slopes of L_e between a = j/1000 and
// (j+1)/1000; the exponent is the first of −1, −0.995, …, 1 with the least spread.
class ThrustCurveFit {
public:
    static constexpr int expoCount = 401;
    static constexpr int actuatorSteps = 1000;

    // `points` sorted by throttle (tunePointsOf); none when there are none.
    static std::optional<ThrustCurveFit> of(std::span<const TunePoint> points,
                                            const FlightControllerSettings& settings);

    // The exponent of the grid, unrounded, and as the controller takes it (3 decimals).
    double expo() const { return m_expo; }
    double roundedExpo() const;
    double spread() const { return m_spread; }

    // L_e(a) for the chosen exponent, and for e = 0: the thrust as measured at actuator a.
    double linearisedThrust(double actuator) const;
    double measuredThrust(double actuator) const;

    // The actuator at which the linearised thrust first reaches `thrust`, interpolated between
    // the two grid points around it, rounded to 4 decimals; none when it is never reached.
    std::optional<double> hoverActuator(double thrust) const;

    // The grid's e for index k: −1 + 0.005·k.
    static double expoAt(int k);

private:
    ThrustCurveFit(std::vector<double> pwms, std::vector<double> thrusts,
                   const FlightControllerSettings& settings);

    double thrustAtPwm(double pwm) const;
    double thrustAt(double expo, double actuator) const;
    double spreadOf(double expo, std::vector<double>& curve) const;

    std::vector<double> m_pwms;
    std::vector<double> m_thrusts;
    FlightControllerSettings m_settings;
    double m_expo = 0;
    double m_spread = 0;
};

// x rounded to `decimals` places, halves away from zero.
double roundedTo(double x, int decimals);

} // namespace corvane
