#pragma once

#include "step_comparison.h"

#include <span>
#include <vector>

namespace corvane {

// One throttle every run settled at: each compared run's step against the baseline's, entry
// i being run i + 1's.
struct ThrottleAcrossRuns {
    double throttle;
    std::vector<SharedStep> againstBaseline;

    bool operator==(const ThrottleAcrossRuns&) const = default;
};

// The settled steps of two or more runs of one kind at the throttles all of them hold, each
// matched with the baseline's (the first run's) as a pair of runs matches them, in rising
// throttle.
struct StepsAcrossRuns {
    std::vector<ThrottleAcrossRuns> throttles;

    static StepsAcrossRuns of(std::span<const SteadySteps> runs);

    bool isEmpty() const { return throttles.empty(); }
    bool operator==(const StepsAcrossRuns&) const = default;
};

} // namespace corvane
