/*
 * Prepares chart data for drawing: thins the points, gathers their extent, and turns that extent
 * into axis ticks and labels. The widening methods leave their object alone and return a changed
 * copy, so a caller must keep the result.
 */
#include "chart_bounds.h"

#include "domain/format_fixed.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr size_t drawnPointsPerSeries = 500;

bool isFinite(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

ChartBounds ChartBounds::including(const XyPoints& points) const
{
    if (points.empty())
        return *this;
    ChartBounds bounds = *this;
    // The first point seeds all four limits, since std::min and std::max would hold on to the NaN
    // of empty bounds. Starting afresh also discards a y range that includingY may have left on
    // bounds that are still not valid.
    if (!bounds.m_valid) {
        const QPointF& first = points.front();
        bounds = ChartBounds();
        bounds.m_valid = true;
        bounds.m_minX = bounds.m_maxX = first.x();
        bounds.m_minY = bounds.m_maxY = first.y();
    }
    for (const QPointF& point : points) {
        bounds.m_minX = std::min(bounds.m_minX, point.x());
        bounds.m_maxX = std::max(bounds.m_maxX, point.x());
        bounds.m_minY = std::min(bounds.m_minY, point.y());
        bounds.m_maxY = std::max(bounds.m_maxY, point.y());
    }
    return bounds;
}

ChartBounds ChartBounds::includingY(std::span<const double> values) const
{
    ChartBounds bounds = *this;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        // fmin/fmax let a finite value replace the NaN of empty bounds.
        bounds.m_minY = std::fmin(bounds.m_minY, value);
        bounds.m_maxY = std::fmax(bounds.m_maxY, value);
    }
    return bounds;
}

std::vector<double> ChartBounds::ticksX() const
{
    return axisTicks(m_minX, m_maxX, 0);
}

std::vector<double> ChartBounds::ticksY(double minSpan) const
{
    return axisTicks(m_minY, m_maxY, minSpan);
}

std::vector<double> axisTicks(double lo, double hi, double minSpan)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return {0, 1};
    // With 10 to 12 and a minSpan of 5, the centre is 11 and the axis runs from 8.5 to 13.5, with
    // ticks 2.5 / 2 = 1.25 apart.
    if (hi - lo < minSpan) {
        const double centre = (lo + hi) / 2;
        lo = centre - minSpan / 2;
        hi = centre + minSpan / 2;
    } else if (hi - lo == 0) {
        lo -= 1;
        hi += 1;
    }
    std::vector<double> ticks;
    for (int i = 0; i <= 4; ++i)
        ticks.push_back(lo + i * (hi - lo) / 4);
    return ticks;
}

QString tickLabel(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 100)
        return formatFixed(value, 0);
    if (magnitude >= 1)
        return formatFixed(value, 1);
    return formatFixed(value, 2);
}

XyPoints preparedPoints(XyPoints points, bool sortByX)
{
    // Non-finite points go before the sort, because a NaN x would break the ordering
    // std::stable_sort relies on. Points with equal x keep their order.
    std::erase_if(points, [](const QPointF& point) { return !isFinite(point); });
    if (sortByX) {
        std::stable_sort(points.begin(), points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    }
    const size_t count = points.size();
    // Rounds up: 1200 points give a step of 3, which keeps 400 points, and the last one is
    // appended as the 401st. No points give a step of 1, so the early return also keeps count - 1
    // below from wrapping round.
    const size_t step =
        std::max<size_t>(1, (count + drawnPointsPerSeries - 1) / drawnPointsPerSeries);
    if (step == 1)
        return points;
    XyPoints kept;
    kept.reserve(count / step + 2);
    for (size_t i = 0; i < count; i += step)
        kept.push_back(points[i]);
    if ((count - 1) % step != 0)
        kept.push_back(points.back());
    return kept;
}

} // namespace corvane
