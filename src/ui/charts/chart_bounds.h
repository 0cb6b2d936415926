#pragma once

#include "chart_points.h"

#include <limits>
#include <span>

namespace corvane {

// The extent of a chart's data: where its axes have to reach.
class ChartBounds {
public:
    // Empty bounds: not valid until they include a point.
    ChartBounds() = default;

    bool valid() const { return m_valid; }
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

    // Widened to every point; empty bounds start from the first point.
    ChartBounds including(const XyPoints& points) const;
    // minY and maxY widened to every finite value; x and validity unchanged.
    ChartBounds includingY(std::span<const double> values) const;

private:
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();

    bool m_valid = false;
    double m_minX = none;
    double m_maxX = none;
    double m_minY = none;
    double m_maxY = none;
};

} // namespace corvane
