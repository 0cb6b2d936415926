/*
 * Fits a least-squares line in three passes: the means, the sums of deviations from them, then the
 * residuals that give R².
 */
#include "linear_fit.h"

#include <algorithm>

namespace corvane {

std::optional<LinearFit> LinearFit::of(std::span<const double> xs, std::span<const double> ys)
{
    const size_t n = std::min(xs.size(), ys.size());
    if (n < 2)
        return std::nullopt;
    double sumX = 0, sumY = 0;
    for (size_t i = 0; i < n; ++i) {
        sumX += xs[i];
        sumY += ys[i];
    }
    const double meanX = sumX / double(n), meanY = sumY / double(n);
    double sxx = 0, sxy = 0, ssTot = 0;
    for (size_t i = 0; i < n; ++i) {
        const double dx = xs[i] - meanX, dy = ys[i] - meanY;
        sxx += dx * dx;
        sxy += dy * dx;
        ssTot += dy * dy;
    }
    if (sxx == 0)
        return std::nullopt;
    // For (0,1), (1,3), (2,5), sxy is 4 and sxx 2, so the slope is 2 and the intercept 3 - 1 * 2 =
    // 1.
    const double slope = sxy / sxx;
    const double intercept = meanY - meanX * slope;
    double ssRes = 0;
    for (size_t i = 0; i < n; ++i) {
        const double residual = ys[i] - (slope * xs[i] + intercept);
        ssRes += residual * residual;
    }
    // Equal ys would divide by zero; the clamp absorbs rounding slightly outside 0..1.
    const double rSquared = ssTot == 0 ? 1.0 : std::clamp(1 - ssRes / ssTot, 0.0, 1.0);
    return LinearFit{slope, intercept, rSquared, int(n)};
}

} // namespace corvane
