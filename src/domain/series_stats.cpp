/*
 * Collects extremes, mean and last value in one pass, stepping over absent readings.
 */
#include "series_stats.h"

#include <algorithm>

namespace corvane {

std::optional<SeriesStats> SeriesStats::of(std::span<const std::optional<double>> values)
{
    std::optional<SeriesStats> stats;
    double sum = 0;
    int present = 0;
    for (const std::optional<double>& value : values) {
        if (!value)
            continue;
        if (!stats)
            stats = SeriesStats{*value, *value, 0, *value, 0};
        stats->min = std::min(stats->min, *value);
        stats->max = std::max(stats->max, *value);
        stats->last = *value;
        sum += *value;
        ++present;
    }
    // Stats exist only after a present reading, so the divisor is at least 1: 4, none, 8 gives
    // mean 6, missing 1.
    if (stats) {
        stats->mean = sum / present;
        stats->missing = int(values.size()) - present;
    }
    return stats;
}

} // namespace corvane
