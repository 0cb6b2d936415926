/*
 * Turns one series of a run into points, an axis range and a latest reading. of() reads the
 * columns, smooths them on request, drops the gaps and thins the points last, so the range and the
 * latest reading come from the full set. plot() later rescales the kept points to percentages of a
 * range.
 */
#include "plotted_series.h"

#include "domain/analysis_run.h"
#include "domain/kalman_filter.h"

#include <algorithm>
#include <span>

namespace corvane {

PlottedSeries::PlottedSeries(MetricSeries series, std::vector<QPointF> points, ValueRange range,
                             double latest)
    : m_series(series), m_points(std::move(points)), m_range(range), m_latest(latest)
{
}

std::optional<PlottedSeries> PlottedSeries::of(MetricSeries series, const AnalysisRun& run,
                                               std::optional<ValueRange> previousRange, bool smooth)
{
    const MetricSeriesAttributes& attributes = attributesOf(series);
    const std::vector<double>& timestamps = run.samples().timestamps;
    std::vector<std::optional<double>> values = valuesOf(series, run);
    // Smoothing comes before the gaps are dropped, while values and timestamps still match by
    // index.
    if (smooth) {
        const std::vector<std::optional<double>> times(timestamps.begin(), timestamps.end());
        values = KalmanFilter::smooth(values, times, attributes.noise);
    }
    std::vector<QPointF> points;
    std::vector<double> readings;
    const size_t count = std::min(values.size(), timestamps.size());
    points.reserve(count);
    readings.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (values[i]) {
            points.emplace_back(timestamps[i], *values[i]);
            readings.push_back(*values[i]);
        }
    }
    const std::optional<ValueRange> target = ValueRange::of(readings, 4 * attributes.noise);
    if (points.size() < 2 || !target)
        return std::nullopt;
    ValueRange range = *target;
    if (previousRange && !previousRange->settledAt(*target))
        range = previousRange->towards(*target);
    // Taken before thinning, because the last thinned point can be the mean of several readings.
    const double latest = points.back().y();
    return PlottedSeries(series, thinned(points), range, latest);
}

std::vector<QPointF> PlottedSeries::thinned(const std::vector<QPointF>& points)
{
    const size_t count = points.size();
    if (count <= maxPoints)
        return points;
    // Rounds up so the result never exceeds maxPoints: 1500 points give 2099 / 600 = 3 per group
    // and 500 points, where rounding down to 2 would give 750.
    const size_t group = (count + maxPoints - 1) / maxPoints;
    std::vector<QPointF> kept;
    kept.reserve((count + group - 1) / group);
    for (size_t start = 0; start < count; start += group) {
        const size_t end = std::min(count, start + group);
        double time = 0, value = 0;
        for (size_t i = start; i < end; ++i) {
            time += points[i].x();
            value += points[i].y();
        }
        // The last group can be shorter, so the mean divides by its real size.
        const double size = double(end - start);
        kept.emplace_back(time / size, value / size);
    }
    return kept;
}

std::vector<QPointF> PlottedSeries::plot(const ValueRange& range) const
{
    const double width = range.max - range.min;
    std::vector<QPointF> drawn;
    drawn.reserve(m_points.size());
    for (const QPointF& point : m_points) {
        // With a range of 20 to 60, a value of 30 lands at 25. The width check keeps a flat range
        // from dividing by zero.
        const double share =
            width > 0 ? std::clamp((point.y() - range.min) / width, 0.0, 1.0) * 100 : 50.0;
        drawn.emplace_back(point.x(), share);
    }
    return drawn;
}

} // namespace corvane
