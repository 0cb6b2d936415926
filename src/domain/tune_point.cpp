/*
 * Groups steps by throttle in an ordered map and averages each reading separately, so a reading
 * that some steps lack is neither counted as zero nor a reason to drop the step. The map's key
 * order is what sorts the result.
 */
#include "tune_point.h"

#include <algorithm>
#include <map>

namespace corvane {

namespace {

// The mean of the values present, or none.
struct PresentMean {
    double sum = 0;
    int count = 0;

    // Absent values leave the count alone too: 10, none and 20 give 30 / 2 = 15.
    void add(const std::optional<double>& value)
    {
        if (value) {
            sum += *value;
            ++count;
        }
    }
    std::optional<double> mean() const
    {
        return count > 0 ? std::optional<double>(sum / count) : std::nullopt;
    }
};

struct TunePointSums {
    PresentMean thrust, rpm, current, power, efficiency;
};

} // namespace

std::vector<TunePoint> tunePointsOf(std::span<const SteadyStep> steps)
{
    // Keys are compared as exact doubles, so 50 and 50.1 make two points.
    std::map<double, TunePointSums> byThrottle;
    for (const SteadyStep& step : steps) {
        // This must come before the map lookup, which creates an entry: the loop below
        // dereferences the thrust mean unchecked and relies on every entry holding at least one.
        if (!step.reading(StepReading::thrust).mean)
            continue;
        TunePointSums& sums = byThrottle[step.throttle];
        sums.thrust.add(step.reading(StepReading::thrust).mean);
        sums.rpm.add(step.reading(StepReading::rpm).mean);
        sums.current.add(step.reading(StepReading::current).mean);
        sums.power.add(step.reading(StepReading::power).mean);
        sums.efficiency.add(step.efficiency);
    }
    std::vector<TunePoint> points;
    points.reserve(byThrottle.size());
    for (const auto& [throttle, sums] : byThrottle)
        points.push_back(TunePoint{.throttle = throttle,
                                   .thrust = *sums.thrust.mean(),
                                   .rpm = sums.rpm.mean(),
                                   .current = sums.current.mean(),
                                   .power = sums.power.mean(),
                                   .efficiency = sums.efficiency.mean()});
    return points;
}

} // namespace corvane
