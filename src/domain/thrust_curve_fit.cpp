/*
 * Finds the exponent that makes thrust most nearly proportional to actuator steps by trying each
 * one on a fixed grid. Throttle points become output and thrust tables once; every evaluation then
 * goes from actuator through the linearising curve and the spin range to an output, and from there
 * to an interpolated thrust. spreadOf() scores a candidate by how much the slope of that curve
 * varies. The chosen exponent stays in the fit, and later queries use it.
 */
#include "thrust_curve_fit.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr double actuatorIncrement = 1.0 / ThrustCurveFit::actuatorSteps;

double actuatorOfStep(int j)
{
    return j / double(ThrustCurveFit::actuatorSteps);
}

double linearisedActuator(double expo, double actuator)
{
    // The formula below divides by the exponent, so zero needs its limit, the identity.
    if (expo == 0)
        return actuator;
    // For exponent −1 at full actuator the radicand is exactly zero, and rounding near there could
    // make it negative and the root NaN. With exponent 0.5 and actuator 0.5 the root is √1.25 ≈
    // 1.118, giving about 0.618.
    const double root = std::sqrt(std::max(0.0, (1 - expo) * (1 - expo) + 4 * expo * actuator));
    return std::clamp((expo - 1 + root) / (2 * expo), 0.0, 1.0);
}

} // namespace

double roundedTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

double ThrustCurveFit::expoAt(int k)
{
    return -1 + 0.005 * k;
}

ThrustCurveFit::ThrustCurveFit(std::vector<double> pwms, std::vector<double> thrusts,
                               const FlightControllerSettings& settings)
    : m_pwms(std::move(pwms)), m_thrusts(std::move(thrusts)), m_settings(settings)
{
}

std::optional<ThrustCurveFit> ThrustCurveFit::of(std::span<const TunePoint> points,
                                                 const FlightControllerSettings& settings)
{
    if (points.empty())
        return std::nullopt;
    std::vector<double> pwms, thrusts;
    pwms.reserve(points.size());
    thrusts.reserve(points.size());
    for (const TunePoint& point : points) {
        pwms.push_back(settings.pwmOf(point.throttle));
        thrusts.push_back(point.thrust);
    }
    ThrustCurveFit fit(std::move(pwms), std::move(thrusts), settings);
    // One buffer serves all candidates; it needs one element more than there are steps, because
    // spreadOf() writes both end points.
    std::vector<double> curve(actuatorSteps + 1);
    for (int k = 0; k < expoCount; ++k) {
        const double expo = expoAt(k);
        const double spread = fit.spreadOf(expo, curve);
        // The first candidate must be taken unconditionally, as the spread starts at 0 and nothing
        // is below that. The strict comparison keeps the earliest of equals: a single point gives
        // a flat curve, spread 0 throughout, and exponent −1.
        if (k == 0 || spread < fit.m_spread) {
            fit.m_expo = expo;
            fit.m_spread = spread;
        }
    }
    return fit;
}

double ThrustCurveFit::roundedExpo() const
{
    return roundedTo(m_expo, 3);
}

double ThrustCurveFit::thrustAtPwm(double pwm) const
{
    // A reversed output range (PWM_MAX below PWM_MIN) turns the table round.
    const bool rising = m_pwms.back() >= m_pwms.front();
    const auto before = [rising](double a, double b) { return rising ? a < b : a > b; };
    // Outputs at or beyond either end take that end's thrust. What remains lies strictly inside
    // the table, so the search below finds an index from 1 to the last and i − 1 is valid.
    if (!before(m_pwms.front(), pwm))
        return m_thrusts.front();
    if (!before(pwm, m_pwms.back()))
        return m_thrusts.back();
    // Needs outputs ordered in the direction `before` tests. For outputs 1000, 1500, 2000 with
    // thrusts 0, 100, 300, an output of 1750 gives i = 2 and 100 + 200 · 0.5 = 200.
    const auto upper = std::upper_bound(m_pwms.begin(), m_pwms.end(), pwm, before);
    const size_t i = size_t(upper - m_pwms.begin());
    const double x0 = m_pwms[i - 1], x1 = m_pwms[i];
    if (x1 == x0)
        return m_thrusts[i];
    return m_thrusts[i - 1] + (m_thrusts[i] - m_thrusts[i - 1]) * (pwm - x0) / (x1 - x0);
}

double ThrustCurveFit::thrustAt(double expo, double actuator) const
{
    // With a spin range of 0.15 to 0.95, a linearised actuator of 0.5 gives 0.55, which on outputs
    // 1000 to 2000 is 1550.
    const double output = m_settings.spinMin + (m_settings.spinMax - m_settings.spinMin) *
                                                   linearisedActuator(expo, actuator);
    return thrustAtPwm(m_settings.pwmMin + (m_settings.pwmMax - m_settings.pwmMin) * output);
}

double ThrustCurveFit::spreadOf(double expo, std::vector<double>& curve) const
{
    // The curve is sampled first because each inner point ends one slope and begins the next, and
    // the slopes are needed twice: for the mean and for the deviations.
    for (int j = 0; j <= actuatorSteps; ++j)
        curve[size_t(j)] = thrustAt(expo, actuatorOfStep(j));
    double sum = 0;
    for (int j = 0; j < actuatorSteps; ++j)
        sum += (curve[size_t(j) + 1] - curve[size_t(j)]) / actuatorIncrement;
    const double mean = sum / actuatorSteps;
    double squares = 0;
    for (int j = 0; j < actuatorSteps; ++j) {
        const double deviation =
            (curve[size_t(j) + 1] - curve[size_t(j)]) / actuatorIncrement - mean;
        squares += deviation * deviation;
    }
    return std::sqrt(squares / actuatorSteps);
}

double ThrustCurveFit::linearisedThrust(double actuator) const
{
    return thrustAt(m_expo, actuator);
}

double ThrustCurveFit::measuredThrust(double actuator) const
{
    return thrustAt(0, actuator);
}

std::optional<double> ThrustCurveFit::hoverActuator(double thrust) const
{
    double low = linearisedThrust(actuatorOfStep(0));
    for (int j = 0; j < actuatorSteps; ++j) {
        const double high = linearisedThrust(actuatorOfStep(j + 1));
        // A falling stretch cannot satisfy this, so the scan passes over it. With 490 at 0.400 and
        // 500 at 0.401, a thrust of 493 gives part 0.3 and 0.4003. On a flat stretch part is 0,
        // which avoids dividing by zero.
        if (low <= thrust && thrust <= high) {
            const double part = high > low ? (thrust - low) / (high - low) : 0;
            return roundedTo(actuatorOfStep(j) + part * actuatorIncrement, 4);
        }
        low = high;
    }
    return std::nullopt;
}

} // namespace corvane
