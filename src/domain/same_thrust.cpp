#include "same_thrust.h"

#include "axis_scale.h"

#include <algorithm>

namespace corvane {

namespace {

// The first step at each throttle that holds a mean thrust, in rising throttle.
std::vector<const SteadyStep*> thrustPath(const SteadySteps& steps)
{
    std::vector<const SteadyStep*> path;
    for (const SteadyStep& step : steps.steps()) {
        if (!step.reading(StepReading::thrust).mean)
            continue;
        const bool seen = std::any_of(path.begin(), path.end(), [&](const SteadyStep* other) {
            return other->throttle == step.throttle;
        });
        if (!seen)
            path.push_back(&step);
    }
    std::stable_sort(path.begin(), path.end(), [](const SteadyStep* x, const SteadyStep* y) {
        return x->throttle < y->throttle;
    });
    return path;
}

double thrustOf(const SteadyStep& step)
{
    return *step.reading(StepReading::thrust).mean;
}

std::optional<double> between(const std::optional<double>& from, const std::optional<double>& to,
                              double fraction)
{
    if (!from || !to)
        return std::nullopt;
    return *from + (*to - *from) * fraction;
}

ThrustPoint pointBetween(const SteadyStep& from, const SteadyStep& to, double thrust)
{
    const double span = thrustOf(to) - thrustOf(from);
    const double fraction = span == 0 ? 0 : (thrust - thrustOf(from)) / span;
    const std::optional<double> power = between(from.reading(StepReading::power).mean,
                                                to.reading(StepReading::power).mean, fraction);
    ThrustPoint point;
    point.values[size_t(ThrustQuantity::throttle)] =
        from.throttle + (to.throttle - from.throttle) * fraction;
    point.values[size_t(ThrustQuantity::current)] = between(
        from.reading(StepReading::current).mean, to.reading(StepReading::current).mean, fraction);
    point.values[size_t(ThrustQuantity::power)] = power;
    if (power && *power > 0)
        point.values[size_t(ThrustQuantity::efficiency)] = thrust / *power;
    return point;
}

std::vector<double> levelsIn(const ThrustRange& range)
{
    std::vector<double> levels;
    for (const double tick : AxisScale::of(range.low, range.high).ticks) {
        if (tick >= range.low && tick <= range.high)
            levels.push_back(tick);
    }
    // A range of one thrust may hold no round value.
    if (levels.empty())
        levels.push_back(range.low);
    return levels;
}

} // namespace

FigureTrend trendOf(ThrustQuantity quantity)
{
    return quantity == ThrustQuantity::efficiency ? FigureTrend::higherIsBetter
                                                  : FigureTrend::lowerIsBetter;
}

std::optional<ThrustRange> SameThrust::rangeOf(const SteadySteps& steps)
{
    std::optional<ThrustRange> range;
    for (const SteadyStep* step : thrustPath(steps)) {
        const double thrust = thrustOf(*step);
        if (!range)
            range = ThrustRange{thrust, thrust};
        range->low = std::min(range->low, thrust);
        range->high = std::max(range->high, thrust);
    }
    return range;
}

std::optional<ThrustPoint> SameThrust::at(const SteadySteps& steps, double thrust)
{
    const std::vector<const SteadyStep*> path = thrustPath(steps);
    if (path.size() == 1 && thrustOf(*path.front()) == thrust)
        return pointBetween(*path.front(), *path.front(), thrust);
    for (size_t i = 1; i < path.size(); ++i) {
        const double from = thrustOf(*path[i - 1]);
        const double to = thrustOf(*path[i]);
        if (thrust >= std::min(from, to) && thrust <= std::max(from, to))
            return pointBetween(*path[i - 1], *path[i], thrust);
    }
    return std::nullopt;
}

bool SameThrust::everyRunHasThrust() const
{
    return std::all_of(ranges.begin(), ranges.end(),
                       [](const std::optional<ThrustRange>& range) { return range.has_value(); });
}

SameThrust SameThrust::of(std::span<const SteadySteps> runs)
{
    SameThrust same;
    for (const SteadySteps& run : runs)
        same.ranges.push_back(rangeOf(run));
    if (runs.size() < 2 || !same.everyRunHasThrust())
        return same;
    for (const std::optional<ThrustRange>& range : same.ranges) {
        if (!same.shared)
            same.shared = range;
        same.shared->low = std::max(same.shared->low, range->low);
        same.shared->high = std::min(same.shared->high, range->high);
    }
    if (same.shared->low > same.shared->high) {
        same.shared.reset();
        return same;
    }
    for (const double thrust : levelsIn(*same.shared)) {
        ThrustLevel level{thrust, {}};
        for (const SteadySteps& run : runs)
            level.runs.push_back(*at(run, thrust));
        same.levels.push_back(std::move(level));
    }
    return same;
}

} // namespace corvane
