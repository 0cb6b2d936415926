#include "axis_scale.h"

#include "format_fixed.h"

#include <array>
#include <cmath>

namespace corvane {

namespace {

constexpr int maxIntervals = 6;
// Division leaves 12.000000000001 where 12 was meant: such a value counts as on the grid.
constexpr double onGrid = 1e-9;

struct Step {
    double size;
    int decimals;
};

// The round step m × 10^exponent, m being the `index`-th of 1, 2, 2.5, 5.
Step roundStep(int exponent, int index)
{
    static constexpr std::array<double, 4> mantissas{1, 2, 2.5, 5};
    const double mantissa = mantissas.at(size_t(index));
    // 2.5 needs a decimal more than its power of ten: 2.5, 0.25, but 25 and 250 none.
    const int decimals = -exponent + (mantissa == 2.5 ? 1 : 0);
    return {mantissa * std::pow(10.0, exponent), std::max(0, decimals)};
}

} // namespace

AxisScale AxisScale::of(double lo, double hi, double minSpan, bool neverNegative)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo)
        return of(0, 1);
    const bool dataNonNegative = lo >= 0;
    // A span lost in the last digits of its values is one value.
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    const double spanFloor = minSpan > 0 ? minSpan : 0;
    if (hi - lo <= magnitude * 1e-12 || hi - lo < spanFloor) {
        const double centre = (lo + hi) / 2;
        const double half = spanFloor > 0 ? spanFloor / 2 : 1.0;
        lo = centre - half;
        hi = centre + half;
    }
    if (neverNegative && dataNonNegative && lo < 0) {
        hi -= lo;
        lo = 0;
    }

    // Start ten times finer than can fit, then coarsen: the first step whose grid covers the
    // data in at most six intervals. The step before it needed seven or more, which leaves
    // this one at least four.
    const double span = hi - lo;
    int exponent = int(std::floor(std::log10(span / maxIntervals))) - 1;
    for (;; ++exponent) {
        for (int index = 0; index < 4; ++index) {
            const Step step = roundStep(exponent, index);
            const double from = std::floor(lo / step.size + onGrid);
            const double to = std::ceil(hi / step.size - onGrid);
            if (to - from > maxIntervals)
                continue;
            AxisScale scale;
            scale.step = step.size;
            scale.decimals = step.decimals;
            for (double i = from; i <= to; ++i)
                // Adding zero turns the -0 of a zero tick below the data into 0.
                scale.ticks.push_back(i * step.size + 0.0);
            scale.first = scale.ticks.front();
            scale.last = scale.ticks.back();
            return scale;
        }
    }
}

QString AxisScale::label(double tick) const
{
    return formatFixed(tick, decimals);
}

} // namespace corvane
