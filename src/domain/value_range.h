#pragma once

#include <optional>
#include <span>

namespace corvane {

// The span a chart's value axis shows.
struct ValueRange {
    double min;
    double max;

    // The values' extent, widened to at least `minSpan` (1 when not given or not above 0)
    // around its centre, then padded by 5 % on each side. None for no values.
    static std::optional<ValueRange> of(std::span<const double> values,
                                        std::optional<double> minSpan = std::nullopt);
    // The same for values whose extent is already known.
    static ValueRange between(double lowest, double highest,
                              std::optional<double> minSpan = std::nullopt);

    // A quarter of the way from this range to `target`: a rescaled axis glides.
    ValueRange towards(const ValueRange& target) const;
    // Both ends within 0.1 % of this range's span from the target's.
    bool settledAt(const ValueRange& target) const;

    bool operator==(const ValueRange&) const = default;
};

} // namespace corvane
