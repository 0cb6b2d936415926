/*
 * Reduces a run to the samples from which grams per watt can be computed.
 */
#include "efficiency_point.h"

#include "figure_parts.h"

namespace corvane {

std::vector<EfficiencyPoint> EfficiencyPoint::of(const RunSamples& samples)
{
    std::vector<EfficiencyPoint> points;
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> thrust = readingAt(samples.thrust, i);
        const std::optional<double> power = readingAt(samples.power, i);
        const std::optional<double> throttle = readingAt(samples.throttle, i);
        // Positive power keeps efficiency() from dividing by zero; positive thrust lets
        // efficiencyFigures divide by the peak.
        if (thrust && power && throttle && *power > 0 && *thrust > 0)
            points.push_back(EfficiencyPoint{*throttle, *thrust, *power});
    }
    return points;
}

} // namespace corvane
