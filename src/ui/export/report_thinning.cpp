/*
 * Cuts a chart line down to evenly spaced points for the PDF while keeping its last point.
 */
#include "report_thinning.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr size_t drawnPointsPerSeries = 500;

} // namespace

XyPoints thinnedForReport(XyPoints points)
{
    const size_t count = points.size();
    const size_t step =
        std::max<size_t>(1, (count + drawnPointsPerSeries - 1) / drawnPointsPerSeries);
    // An empty line also returns here, so count - 1 below cannot wrap around.
    if (step == 1)
        return points;
    XyPoints kept;
    kept.reserve(count / step + 2);
    for (size_t i = 0; i < count; i += step)
        kept.push_back(points[i]);
    // With 1200 points the step is 3 and the loop stops at index 1197, so 1199 is appended.
    if ((count - 1) % step != 0)
        kept.push_back(points.back());
    return kept;
}

} // namespace corvane
