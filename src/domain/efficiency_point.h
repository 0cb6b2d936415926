#pragma once

#include "run_samples.h"

#include <vector>

namespace corvane {

// One sample's thrust bought per watt, at the throttle it was recorded at.
struct EfficiencyPoint {
    double throttle; // percent
    double thrust;   // grams
    double power;    // watts

    // Grams per watt.
    double efficiency() const { return thrust / power; }

    // One point per sample with thrust, power and throttle present and both thrust and power
    // above zero, in sample order.
    static std::vector<EfficiencyPoint> of(const RunSamples& samples);

    bool operator==(const EfficiencyPoint&) const = default;
};

} // namespace corvane
