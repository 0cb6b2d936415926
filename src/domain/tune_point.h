#pragma once

#include "steady_steps.h"

#include <optional>
#include <span>
#include <vector>

namespace corvane {

// One throttle of a run as the thrust curve sees it: the mean of the settled steps' means at
// that throttle, each reading over the steps that hold it.
struct TunePoint {
    double throttle; // percent
    double thrust;   // grams
    std::optional<double> rpm;
    std::optional<double> current;    // A
    std::optional<double> power;      // W
    std::optional<double> efficiency; // g/W

    bool operator==(const TunePoint&) const = default;
};

// The steps that have a mean thrust, one point per throttle, sorted by throttle. A sweep
// that passes a throttle twice (up and down) counts each pass once, whatever its length.
std::vector<TunePoint> tunePointsOf(std::span<const SteadyStep> steps);

} // namespace corvane
