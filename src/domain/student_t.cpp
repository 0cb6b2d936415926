#include "student_t.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace corvane {

namespace {

// The 97.5 % quantile of the standard normal distribution.
constexpr double normal975 = 1.959963984540054;

// The Cornish–Fisher expansion of the t quantile in powers of 1/ν around the normal one
// (Abramowitz and Stegun 26.7.5): good to a few digits from ν = 3 on and to far beyond a
// double's precision for large ν, where the exact tail below is costly to evaluate.
double cornishFisher(double nu)
{
    const double z = normal975, z2 = z * z;
    const double g1 = z * (z2 + 1) / 4;
    const double g2 = z * ((5 * z2 + 16) * z2 + 3) / 96;
    const double g3 = z * (((3 * z2 + 19) * z2 + 17) * z2 - 15) / 384;
    const double g4 = z * ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) / 92160;
    return z + (g1 + (g2 + (g3 + g4 / nu) / nu) / nu) / nu;
}

// The continued fraction of the regularized incomplete beta function, evaluated by the
// modified Lentz method; converges fast for x < (a + 1) / (a + b + 2).
double betaFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    const auto awayFromZero = [](double value) { return std::fabs(value) < tiny ? tiny : value; };
    double c = 1;
    double d = 1 / awayFromZero(1 - (a + b) * x / (a + 1));
    double fraction = d;
    // One term of the fraction; gives the factor it changed the value by.
    const auto take = [&](double numerator) {
        d = 1 / awayFromZero(1 + numerator * d);
        c = awayFromZero(1 + numerator / c);
        fraction *= c * d;
        return c * d;
    };
    for (int m = 1; m <= 10000; ++m) {
        take(m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)));
        const double factor = take(-(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1)));
        if (std::fabs(factor - 1) < 1e-16)
            break;
    }
    return fraction;
}

// The regularized incomplete beta function I_x(a, b) for 0 < x < 1.
double incompleteBeta(double a, double b, double x)
{
    const double logFront =
        std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    if (x < (a + 1) / (a + b + 2))
        return std::exp(logFront) * betaFraction(a, b, x) / a;
    return 1 - std::exp(logFront) * betaFraction(b, a, 1 - x) / b;
}

// P(T > t) for t ≥ 0.
double upperTail(double t, double nu)
{
    return incompleteBeta(nu / 2, 0.5, nu / (nu + t * t)) / 2;
}

double density(double t, double nu)
{
    const double logScale =
        std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2) - 0.5 * std::log(nu * std::numbers::pi);
    return std::exp(logScale - (nu + 1) / 2 * std::log1p(t * t / nu));
}

} // namespace

double studentT975(int degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        return std::numeric_limits<double>::quiet_NaN();
    const double nu = degreesOfFreedom;
    // Closed forms where the distribution has one.
    if (degreesOfFreedom == 1)
        return std::tan(std::numbers::pi * 0.475);
    if (degreesOfFreedom == 2)
        return 0.95 / std::sqrt(2 * 0.975 * 0.025);
    if (degreesOfFreedom > 100000)
        return cornishFisher(nu);
    // Newton's method on the exact tail, from the expansion's estimate; the tail is convex
    // beyond the mode, so the steps close in from one side.
    double t = cornishFisher(nu);
    for (int step = 0; step < 50; ++step) {
        const double change = (upperTail(t, nu) - 0.025) / density(t, nu);
        t += change;
        if (std::fabs(change) <= 1e-14 * t)
            break;
    }
    return t;
}

} // namespace corvane
