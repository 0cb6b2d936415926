/*
 * Picks a bucket width by rounding a 120th of the span up to a power of two: 3600 / 120 = 30
 * becomes 32, which gives 112.5 buckets.
 */
#include "plot_thinning.h"

#include <cmath>

namespace corvane::PlotThinning {

double bucketWidth(double span)
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // spans.
    if (!(span > 0))
        return 0;
    const double perBucket = span / 120;
    if (!(perBucket > 0) || !std::isfinite(perBucket))
        return 0;
    return std::exp2(std::ceil(std::log2(perBucket)));
}

} // namespace corvane::PlotThinning
