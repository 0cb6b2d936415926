#pragma once

#include "domain/metric_series.h"
#include "domain/value_range.h"

#include <optional>
#include <vector>

#include <QPointF>

namespace corvane {

class AnalysisRun;

// One series of a run ready to draw against time: its points (smoothed when asked, thinned
// to at most `maxPoints`), the value range its axis shows and its latest reading.
class PlottedSeries {
public:
    static constexpr size_t maxPoints = 600;

    // None when the series has fewer than two readings in the run. While a run is live the
    // caller passes the range it showed last, and the axis moves a quarter of the way to
    // where it should be instead of jumping there.
    static std::optional<PlottedSeries> of(MetricSeries series, const AnalysisRun& run,
                                           std::optional<ValueRange> previousRange, bool smooth);

    // Up to `maxPoints` points as they are; beyond, each run of ceil(n / maxPoints)
    // consecutive points becomes one at their mean time and mean value.
    static std::vector<QPointF> thinned(const std::vector<QPointF>& points);

    MetricSeries series() const { return m_series; }
    const std::vector<QPointF>& points() const { return m_points; }
    const ValueRange& range() const { return m_range; }
    double latest() const { return m_latest; }

    // The points across `range`: 0 at its bottom, 100 at its top, clamped; a flat range
    // puts every point at 50.
    std::vector<QPointF> plot(const ValueRange& range) const;

private:
    PlottedSeries(MetricSeries series, std::vector<QPointF> points, ValueRange range,
                  double latest);

    MetricSeries m_series;
    std::vector<QPointF> m_points;
    ValueRange m_range;
    double m_latest;
};

} // namespace corvane
