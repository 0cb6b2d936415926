#pragma once

#include "figure_delta.h"
#include "steady_steps.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace corvane {

// What a run needs at a given thrust, in the order the page shows them.
enum class ThrustQuantity { throttle, current, power, efficiency };
inline constexpr std::array<ThrustQuantity, 4> allThrustQuantities{
    ThrustQuantity::throttle, ThrustQuantity::current, ThrustQuantity::power,
    ThrustQuantity::efficiency};

// Less throttle, current and power for the same thrust are better; more grams per watt.
FigureTrend trendOf(ThrustQuantity quantity);

// A run at one thrust: throttle (%), current (A), power (W) and efficiency (g/W), each none
// when the steps around it lack the reading.
struct ThrustPoint {
    std::array<std::optional<double>, 4> values; // in the order of allThrustQuantities

    const std::optional<double>& value(ThrustQuantity quantity) const
    {
        return values.at(size_t(quantity));
    }

    bool operator==(const ThrustPoint&) const = default;
};

// The thrust range a run's settled steps span: their lowest and highest mean thrust.
struct ThrustRange {
    double low;
    double high;

    bool operator==(const ThrustRange&) const = default;
};

struct ThrustLevel {
    double thrust;                 // grams
    std::vector<ThrustPoint> runs; // in the runs' order, the baseline first

    bool operator==(const ThrustLevel&) const = default;
};

// Two or more runs at the same thrust. A run is read along its settled steps in rising
// throttle (the first step at each throttle), the polyline through their mean thrusts: at a
// thrust it takes the first segment that spans it and interpolates throttle, current and
// power linearly; the efficiency is that thrust over that power. The levels lie where every
// run reaches: the round values inside the shared range, as a chart's axis ticks fall over
// it, or the one thrust a range that narrow holds.
struct SameThrust {
    // Each run's own range, in the runs' order.
    std::vector<std::optional<ThrustRange>> ranges;
    // None when the runs' ranges do not overlap (or a run has no step with a thrust).
    std::optional<ThrustRange> shared;
    std::vector<ThrustLevel> levels;

    static SameThrust of(std::span<const SteadySteps> runs);

    // Every run has a step with a thrust: the ranges can be compared at all.
    bool everyRunHasThrust() const;

    // None without a step holding a mean thrust.
    static std::optional<ThrustRange> rangeOf(const SteadySteps& steps);
    // None outside the run's range.
    static std::optional<ThrustPoint> at(const SteadySteps& steps, double thrust);

    bool operator==(const SameThrust&) const = default;
};

} // namespace corvane
