/*
 * Finds the throttle, current, power, efficiency and flight time of one motor at hover by
 * interpolating measured points, and the aircraft's thrust-to-weight ratio. HoverFigures::of takes
 * the hover thrust from the settings, walks neighbouring points until a pair encloses it, and
 * blends both ends with one shared fraction. The interpolated current then feeds the flight time.
 * A missing input empties just the figures that depend on it.
 */
#include "hover_figures.h"

#include <algorithm>

namespace corvane {

namespace {

std::optional<double> interpolated(const std::optional<double>& low,
                                   const std::optional<double>& high, double part)
{
    if (!low || !high)
        return std::nullopt;
    return *low + (*high - *low) * part;
}

std::optional<double> minutesOf(const std::optional<double>& current,
                                const FlightControllerSettings& settings)
{
    // Written as a negated comparison so that a NaN current is refused along with zero and
    // negative ones.
    if (!settings.capacity || !current || !(*current > 0))
        return std::nullopt;
    // Dividing by 1000 turns the capacity into ampere-hours: 5000 at a usable fraction of 0.8
    // gives 4, and four motors at 5 A draw 20 A, so 4 / 20 * 60 = 12 minutes.
    return *settings.capacity * settings.usableFraction / 1000 / (settings.motors * *current) * 60;
}

} // namespace

std::optional<HoverFigures> HoverFigures::of(std::span<const TunePoint> points,
                                             const FlightControllerSettings& settings)
{
    const std::optional<double> weight = settings.hoverThrust();
    if (!weight)
        return std::nullopt;
    // Adding to i, not subtracting from the unsigned size, keeps an empty span from wrapping
    // round.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const TunePoint& low = points[i];
        const TunePoint& high = points[i + 1];
        // Thrust may fall as well as rise between neighbours, hence min and max.
        if (std::min(low.thrust, high.thrust) > *weight ||
            std::max(low.thrust, high.thrust) < *weight)
            continue;
        // For W = 500 between 400 and 600 the fraction is 0.5. Equal thrusts get here only when
        // both equal W; the first point is then used and a division by zero avoided.
        const double part =
            high.thrust != low.thrust ? (*weight - low.thrust) / (high.thrust - low.thrust) : 0;
        HoverFigures figures{.thrust = *weight,
                             .throttle = low.throttle + (high.throttle - low.throttle) * part,
                             .current = interpolated(low.current, high.current, part),
                             .power = interpolated(low.power, high.power, part),
                             .efficiency = interpolated(low.efficiency, high.efficiency, part),
                             .minutes = std::nullopt};
        figures.minutes = minutesOf(figures.current, settings);
        return figures;
    }
    return std::nullopt;
}

std::optional<double> thrustToWeight(std::span<const TunePoint> points,
                                     const FlightControllerSettings& settings)
{
    if (points.empty() || !(settings.allUpWeight > 0))
        return std::nullopt;
    const auto largest =
        std::max_element(points.begin(), points.end(), [](const TunePoint& a, const TunePoint& b) {
            return a.thrust < b.thrust;
        });
    return settings.motors * largest->thrust / settings.allUpWeight;
}

} // namespace corvane
