/*
 * Keeps one series' drawable points and rescales their readings to a given range on request,
 * leaving the times as they are.
 */
#include "plotted_series.h"

#include <algorithm>

namespace corvane {

PlottedSeries::PlottedSeries(MetricSeries series, std::vector<QPointF> points, ValueRange range,
                             double latest)
    : m_series(series), m_points(std::move(points)), m_range(range), m_latest(latest)
{
}

std::vector<QPointF> PlottedSeries::plot(const ValueRange& range) const
{
    const double width = range.max - range.min;
    std::vector<QPointF> drawn;
    drawn.reserve(m_points.size());
    // Across 10 to 30, a reading of 15 lands at 25 and one of 40 at 100.
    for (const QPointF& point : m_points) {
        const double share =
            width > 0 ? std::clamp((point.y() - range.min) / width, 0.0, 1.0) * 100 : 50.0;
        drawn.emplace_back(point.x(), share);
    }
    return drawn;
}

} // namespace corvane
