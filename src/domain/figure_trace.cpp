/*
 * Answers questions about one figure's history from its readings, relying on them being oldest
 * first and not empty.
 */
#include "figure_trace.h"

namespace corvane {

std::vector<double> FigureTrace::values() const
{
    std::vector<double> values;
    values.reserve(readings.size());
    for (const FigureReading& reading : readings)
        values.push_back(reading.value);
    return values;
}

std::optional<double> FigureTrace::drift() const
{
    if (readings.size() < 2)
        return std::nullopt;
    // Subtracting in this order makes a rise positive: 10 then 12 gives 2.
    return last().value - first().value;
}

std::optional<FigureReading> FigureTrace::best() const
{
    if (trend == FigureTrend::neutral)
        return std::nullopt;
    const bool higher = trend == FigureTrend::higherIsBetter;
    // Starting from the oldest reading needs at least one to exist; front() on an empty trace
    // would be undefined.
    const FigureReading* best = &readings.front();
    for (const FigureReading& reading : readings) {
        // Strictly better only, so the older of two equal readings stays.
        if (higher ? reading.value > best->value : reading.value < best->value)
            best = &reading;
    }
    return *best;
}

} // namespace corvane
