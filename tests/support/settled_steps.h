#pragma once

#include "domain/steady_steps.h"

#include <optional>
#include <vector>

namespace corvane::testing {

// A step held long enough to settle, its readings constant.
struct HeldStep {
    double throttle;
    std::optional<double> thrust;
    std::optional<double> current;
    std::optional<double> power;
};

// The settled steps of a run that held `steps` one after the other, two seconds each.
inline SteadySteps settledSteps(const std::vector<HeldStep>& steps)
{
    RunSamples samples;
    double time = 0;
    for (const HeldStep& step : steps) {
        for (int i = 0; i < 20; ++i, time += 0.1) {
            samples.timestamps.push_back(time);
            samples.throttle.push_back(step.throttle);
            samples.thrust.push_back(step.thrust);
            samples.current.push_back(step.current);
            samples.power.push_back(step.power);
        }
    }
    return SteadySteps::of(samples);
}

} // namespace corvane::testing
