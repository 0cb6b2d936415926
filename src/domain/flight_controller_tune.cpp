/*
 * Computes flight controller parameters from a run's throttle, thrust and rpm points. The range
 * check comes first and decides whether anything else is computed; after it, the curve fit, the
 * spin suggestions, the thrust model factor and the hover figures are each derived from the same
 * stored points. Results that cannot be had stay empty optionals.
 */
#include "flight_controller_tune.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The advice: the motors idle a little above where they start to turn.
constexpr double spinMinAboveArm = 0.03;
// PX4's model is fitted only over a run that goes (nearly) to full throttle.
constexpr double fullThrottleFrom = 95;
// Throttles are stored to a few decimals; a whole percent must not round up past itself.
constexpr double throttleTolerance = 1e-9;

} // namespace

bool holdsThrustCurve(AnalyzeMode mode)
{
    return mode == AnalyzeMode::sweep || mode == AnalyzeMode::mapping ||
           mode == AnalyzeMode::efficiency;
}

MissingRange missingRangeOf(std::span<const TunePoint> points,
                            const FlightControllerSettings& settings)
{
    // Handled apart because the iterators below would have nothing to point at.
    if (points.empty())
        return MissingRange{true, true};
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(),
        [](const TunePoint& a, const TunePoint& b) { return a.throttle < b.throttle; });
    // Throttles from 20 to 90 % against a range of 0.15 to 0.95 lack both ends: 0.20 is above 0.15
    // and 0.90 is below 0.95. The negated comparisons make a NaN count as missing.
    return MissingRange{!(lowest->throttle / 100 <= settings.spinMin),
                        !(highest->throttle / 100 >= settings.spinMax)};
}

std::optional<double> spinArmOf(std::span<const TunePoint> points)
{
    std::optional<double> lowest;
    for (const TunePoint& point : points) {
        if (point.rpm && *point.rpm > 0 && (!lowest || point.throttle < *lowest))
            lowest = point.throttle;
    }
    if (!lowest)
        return std::nullopt;
    // 7.2 % gives 0.08, while 7.0000000001 % stays at 0.07 thanks to the tolerance. The maximum
    // keeps a throttle of 0 from coming out as negative zero.
    return std::max(0.0, std::ceil(*lowest - throttleTolerance) / 100);
}

std::optional<double> thrustModelFactorOf(std::span<const TunePoint> points)
{
    if (points.empty())
        return std::nullopt;
    const auto byThrottle = [](const TunePoint& a, const TunePoint& b) {
        return a.throttle < b.throttle;
    };
    const auto byThrust = [](const TunePoint& a, const TunePoint& b) {
        return a.thrust < b.thrust;
    };
    if (std::max_element(points.begin(), points.end(), byThrottle)->throttle < fullThrottleFrom)
        return std::nullopt;
    // Thrust is scaled by its own maximum, which need not be the reading at the highest throttle.
    const double largest = std::max_element(points.begin(), points.end(), byThrust)->thrust;
    if (!(largest > 0))
        return std::nullopt;
    double numerator = 0, denominator = 0;
    for (const TunePoint& point : points) {
        const double x = point.throttle / 100;
        const double y = point.thrust / largest;
        // The model rearranges to y - x = f * (x² - x), so the least-squares f is the sum of (y -
        // x) * shape over the sum of shape². A single point at x = 0.5, y = 0.35 gives 0.0375 /
        // 0.0625 = 0.6.
        const double shape = x * x - x;
        numerator += (y - x) * shape;
        denominator += shape * shape;
    }
    // Points at exactly 0 or 100 % have a shape of zero and say nothing about f; with only those
    // there is nothing to divide by.
    if (!(denominator > 0))
        return std::nullopt;
    return roundedTo(std::clamp(numerator / denominator, 0.0, 1.0), 2);
}

FlightControllerTune FlightControllerTune::of(std::span<const SteadyStep> steps,
                                              const FlightControllerSettings& settings)
{
    return ofPoints(tunePointsOf(steps), settings);
}

FlightControllerTune FlightControllerTune::ofPoints(std::vector<TunePoint> points,
                                                    const FlightControllerSettings& settings)
{
    FlightControllerTune tune;
    tune.settings = settings;
    // The parameter is moved from here, so everything below must read tune.points.
    tune.points = std::move(points);
    tune.missing = missingRangeOf(tune.points, settings);
    if (tune.missing.any())
        return tune;
    tune.fit = ThrustCurveFit::of(tune.points, settings);
    if (const std::optional<double> weight = settings.hoverThrust())
        tune.hoverActuator = tune.fit->hoverActuator(*weight);
    tune.suggestedSpinArm = spinArmOf(tune.points);
    if (tune.suggestedSpinArm)
        tune.suggestedSpinMin = roundedTo(*tune.suggestedSpinArm + spinMinAboveArm, 2);
    tune.thrustModelFactor = thrustModelFactorOf(tune.points);
    tune.hover = HoverFigures::of(tune.points, settings);
    // Qualified because the struct's member of the same name hides the free function here.
    tune.thrustToWeight = corvane::thrustToWeight(tune.points, settings);
    return tune;
}

} // namespace corvane
