#include "series_means.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvane {

namespace {

// How many entries a fraction of the list takes: at least one, at most all.
size_t portion(size_t length, double fraction)
{
    const double wanted = std::round(double(length) * fraction);
    if (!(wanted >= 1))
        return std::min<size_t>(1, length);
    return size_t(std::min(wanted, double(length)));
}

} // namespace

double mean(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double headMean(std::span<const double> values, double fraction)
{
    return mean(values.first(portion(values.size(), fraction)));
}

double tailMean(std::span<const double> values)
{
    return mean(values.last(portion(values.size(), 0.2)));
}

} // namespace corvane
