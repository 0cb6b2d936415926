#pragma once

#include <span>

namespace corvane {

// Means over parts of a series, as the figures use them. Callers pass non-empty lists.
double mean(std::span<const double> values);
// The mean of the first round(length·fraction) entries (halves away from zero), at least one.
double headMean(std::span<const double> values, double fraction);
// The mean of the last fifth, at least one entry.
double tailMean(std::span<const double> values);

} // namespace corvane
