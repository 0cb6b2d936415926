/*
 * Turns a report chart into what can be drawn: each series cleaned of non-finite points, the
 * finite markers, the two ends of the fit and the axis scales. One running bounds value passes
 * through these steps, so their order matters. Markers come before the fit, which then spans their
 * x range too, and the fit comes before the scales, so its ends lie within the y axis.
 */
#include "xy_plot.h"

#include "chart_bounds.h"

#include <algorithm>
#include <cmath>

namespace corvane {

bool XyPlot::hasPoints() const
{
    // A series without finite points still keeps its entry in lines, so each line is looked into
    // rather than counted.
    return !markers.empty() || std::any_of(lines.begin(), lines.end(),
                                           [](const XyPoints& line) { return !line.empty(); });
}

XyPlot XyPlot::of(const ReportChart& chart)
{
    XyPlot plot;
    ChartBounds bounds;
    for (const XySeries& series : chart.series) {
        XyPoints points = drawablePoints(series.points, chart.sortByX);
        bounds = bounds.including(points);
        plot.lines.push_back(std::move(points));
    }
    for (const StepMarker& marker : chart.markers) {
        const double spread = marker.spread.value_or(0);
        if (!std::isfinite(marker.mean.x()) || !std::isfinite(marker.mean.y()) ||
            !std::isfinite(spread))
            continue;
        // The bar's ends must fit, not only the mean.
        const XyPoints ends{marker.mean - QPointF(0, spread), marker.mean + QPointF(0, spread)};
        bounds = bounds.including(ends);
        plot.markers.push_back(marker);
    }
    // Without valid bounds there is no x range to span, so the fit stays unset. With slope 2,
    // intercept 1 and x from 0 to 10, the ends are (0, 1) and (10, 21), and y is widened to reach
    // both.
    if (chart.fit && bounds.valid()) {
        const LinearFit& fit = *chart.fit;
        const QPointF from(bounds.minX(), fit.slope * bounds.minX() + fit.intercept);
        const QPointF to(bounds.maxX(), fit.slope * bounds.maxX() + fit.intercept);
        const std::array<double, 2> ends{from.y(), to.y()};
        bounds = bounds.includingY(ends);
        plot.fit = std::array<QPointF, 2>{from, to};
    }
    if (bounds.valid()) {
        plot.x = AxisScale::of(bounds.minX(), bounds.maxX(), 0, chart.x.neverNegative);
        plot.y = AxisScale::of(bounds.minY(), bounds.maxY(), chart.minSpan, chart.y.neverNegative);
    }
    return plot;
}

XyPoints drawablePoints(XyPoints points, bool sortByX)
{
    // This must come before the sort: a NaN x compares false with everything, which breaks the
    // ordering std::stable_sort relies on.
    std::erase_if(points, [](const QPointF& point) {
        return !std::isfinite(point.x()) || !std::isfinite(point.y());
    });
    if (sortByX) {
        // Stable, so points sharing an x stay in recorded order and the line joins them in that
        // order.
        std::stable_sort(points.begin(), points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    }
    return points;
}

} // namespace corvane
