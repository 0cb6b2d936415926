/*
 * Computes thrust coefficient, figure of merit and normalised thrust for each settled step, and a
 * mean Ct over the faster ones. The run's density and the propeller diameter are settled once,
 * then handed to the per-step calculation. Inputs that are absent or not positive leave the
 * affected result empty instead of failing.
 */
#include "propeller_coefficients.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

bool positive(const std::optional<double>& value)
{
    // A NaN compares false, so it counts as not positive.
    return value && *value > 0;
}

} // namespace

StepCoefficients PropellerCoefficients::ofStep(const SteadyStep& step,
                                               std::optional<double> diameter, double density,
                                               bool normalise)
{
    StepCoefficients coefficients;
    const std::optional<double>& thrust = step.reading(StepReading::thrust).mean;
    // Done before the positivity test, so a zero or negative mean thrust is normalised too. At 1.1
    // kg/m³, 1000 g becomes about 1114 g.
    if (normalise && thrust)
        coefficients.normalisedThrust = *thrust * standardAirDensity / density;
    if (!positive(thrust) || !positive(diameter))
        return coefficients;

    const double newtons = *thrust * newtonsPerGram;
    // Ct and the figure of merit are independent from here: a step without rpm can still have the
    // latter. 1000 g at 6000 rpm on 0.254 m in standard air gives a Ct of about 0.192.
    if (const std::optional<double>& rpm = step.reading(StepReading::rpm).mean; positive(rpm)) {
        const double revsPerSecond = *rpm / 60;
        coefficients.ct =
            newtons / (density * revsPerSecond * revsPerSecond * std::pow(*diameter, 4));
    }
    if (const std::optional<double>& power = step.reading(StepReading::power).mean;
        positive(power)) {
        // The same thrust, diameter and air at 200 W give about 0.44.
        const double discArea = std::numbers::pi * *diameter * *diameter / 4;
        coefficients.fm = std::pow(newtons, 1.5) / (*power * std::sqrt(2 * density * discArea));
    }
    return coefficients;
}

PropellerCoefficients PropellerCoefficients::of(const SteadySteps& steps,
                                                const std::optional<MotorProfile>& profile,
                                                const std::optional<TestConditions>& conditions)
{
    PropellerCoefficients result;
    if (const std::optional<double> density = conditions ? conditions->density() : std::nullopt) {
        result.m_density = *density;
        result.m_standardAir = false;
    }
    const std::optional<double> diameter =
        profile ? std::optional<double>(profile->diameter * metresPerInch) : std::nullopt;
    result.m_hasDiameter = diameter && *diameter > 0;

    double ctSum = 0;
    int ctCount = 0;
    for (const SteadyStep& step : steps.steps()) {
        const StepCoefficients coefficients =
            ofStep(step, diameter, result.m_density, !result.m_standardAir);
        // Strictly above the threshold: a step at exactly 30 % keeps its own Ct but stays out of
        // the mean.
        if (coefficients.ct && step.throttle > meanCtThrottle) {
            ctSum += *coefficients.ct;
            ++ctCount;
        }
        // Steps without any coefficient are stored as well, so indices here match those of the
        // steps passed in.
        result.m_steps.push_back(coefficients);
    }
    if (ctCount > 0)
        result.m_meanCt = ctSum / ctCount;
    return result;
}

bool PropellerCoefficients::anyCt() const
{
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [](const StepCoefficients& step) { return step.ct.has_value(); });
}

bool PropellerCoefficients::anyFm() const
{
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [](const StepCoefficients& step) { return step.fm.has_value(); });
}

bool PropellerCoefficients::anyNormalised() const
{
    return std::any_of(m_steps.begin(), m_steps.end(), [](const StepCoefficients& step) {
        return step.normalisedThrust.has_value();
    });
}

} // namespace corvane
