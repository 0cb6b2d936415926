/*
 * Compares the first run with each later one and keeps the throttles that every pair shares, in
 * the rising order of the first pair's steps.
 */
#include "steps_across_runs.h"

#include <algorithm>

namespace corvane {

StepsAcrossRuns StepsAcrossRuns::of(std::span<const SteadySteps> runs)
{
    StepsAcrossRuns across;
    // Below two runs there is no pair, and pairs.front() needs one.
    if (runs.size() < 2)
        return across;
    std::vector<StepComparison> pairs;
    for (size_t i = 1; i < runs.size(); ++i)
        pairs.push_back(StepComparison::of(runs[0], runs[i]));
    for (const SharedStep& first : pairs.front().steps) {
        ThrottleAcrossRuns row{first.throttle, {first}};
        for (size_t i = 1; i < pairs.size(); ++i) {
            const std::vector<SharedStep>& steps = pairs[i].steps;
            const auto match =
                std::find_if(steps.begin(), steps.end(), [&](const SharedStep& step) {
                    return step.throttle == first.throttle;
                });
            // Stopping early leaves the row short, and the size check below then drops it.
            if (match == steps.end())
                break;
            row.againstBaseline.push_back(*match);
        }
        if (row.againstBaseline.size() == pairs.size())
            across.throttles.push_back(std::move(row));
    }
    return across;
}

} // namespace corvane
