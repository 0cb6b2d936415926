#pragma once

#include <optional>
#include <span>

namespace corvane {

// Statistics of one series over its present readings.
struct SeriesStats {
    double min;
    double max;
    double mean;
    double last;
    int missing; // absent readings

    // None when no reading is present.
    static std::optional<SeriesStats> of(std::span<const std::optional<double>> values);
};

} // namespace corvane
