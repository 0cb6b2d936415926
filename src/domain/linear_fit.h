#pragma once

#include <optional>
#include <span>

namespace corvane {

// A least-squares straight line y = slope·x + intercept.
struct LinearFit {
    double slope;
    double intercept;
    double rSquared; // 0..1; 1 when every y is the same
    int count;       // pairs used

    // Uses the first min(xs, ys) pairs; none with fewer than two pairs or when every x is
    // the same.
    static std::optional<LinearFit> of(std::span<const double> xs, std::span<const double> ys);
};

} // namespace corvane
