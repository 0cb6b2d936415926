/*
 * Grows an axis extent by returning widened copies, so the object it is called on stays as it was.
 * Validity comes from `including` alone; `includingY` can only stretch the y range.
 */
#include "chart_bounds.h"

#include <algorithm>
#include <cmath>

namespace corvane {

ChartBounds ChartBounds::including(const XyPoints& points) const
{
    if (points.empty())
        return *this;
    ChartBounds bounds = *this;
    if (!bounds.m_valid) {
        const QPointF& first = points.front();
        // Starting afresh drops a y range that `includingY` gave to bounds not yet valid: empty
        // bounds given y 5 and then the point (1, 2) end with y from 2 to 2.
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

} // namespace corvane
