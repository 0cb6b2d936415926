#pragma once

#include "domain/metric_series.h"
#include "domain/value_range.h"

#include <vector>

#include <QPointF>

namespace corvane {

// One series of a run ready to draw against time: its points (smoothed when asked, thinned
// to at most `maxPoints`), the value range its axis shows and its latest reading. A
// PlotBuffer makes it from the run.
class PlottedSeries {
public:
    static constexpr size_t maxPoints = 600;

    PlottedSeries(MetricSeries series, std::vector<QPointF> points, ValueRange range,
                  double latest);

    MetricSeries series() const { return m_series; }
    const std::vector<QPointF>& points() const { return m_points; }
    const ValueRange& range() const { return m_range; }
    double latest() const { return m_latest; }

    // The points across `range`: 0 at its bottom, 100 at its top, clamped; a flat range
    // puts every point at 50.
    std::vector<QPointF> plot(const ValueRange& range) const;

private:
    MetricSeries m_series;
    std::vector<QPointF> m_points;
    ValueRange m_range;
    double m_latest;
};

} // namespace corvane
