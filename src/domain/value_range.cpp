/*
 * Computes the axis range for a set of values and moves a shown range towards a new one in steps,
 * with a test for when to stop.
 */
#include "value_range.h"

#include <algorithm>
#include <cmath>

namespace corvane {

std::optional<ValueRange> ValueRange::of(std::span<const double> values,
                                         std::optional<double> minSpan)
{
    if (values.empty())
        return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return between(*lowest, *highest, minSpan);
}

ValueRange ValueRange::between(double lowest, double highest, std::optional<double> minSpan)
{
    double lo = lowest, hi = highest;
    const double floor = minSpan && *minSpan > 0 ? *minSpan : 1.0;
    // Values 10 to 10.4 with no minimum span become 9.7 to 10.7, and the padding then makes that
    // 9.65 to 10.75.
    if (hi - lo < floor) {
        const double centre = (lo + hi) / 2;
        lo = centre - floor / 2;
        hi = centre + floor / 2;
    }
    const double pad = (hi - lo) * 0.05;
    return ValueRange{lo - pad, hi + pad};
}

ValueRange ValueRange::towards(const ValueRange& target) const
{
    // Each call leaves three quarters of the gap, hence the tolerance in settledAt.
    return ValueRange{min + (target.min - min) * 0.25, max + (target.max - max) * 0.25};
}

bool ValueRange::settledAt(const ValueRange& target) const
{
    double scale = std::fabs(max - min);
    // Avoids dividing by a span near zero; the tolerance becomes an absolute 0.001.
    if (scale < 1e-9)
        scale = 1;
    return std::fabs(target.min - min) / scale < 0.001 &&
           std::fabs(target.max - max) / scale < 0.001;
}

} // namespace corvane
