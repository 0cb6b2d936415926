#pragma once

#include "ui/charts/chart_points.h"

#include <limits>
#include <span>
#include <vector>

#include <QString>

namespace corvane {

// The extent of a PDF chart's data, and the ticks its axes carry.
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

    std::vector<double> ticksX() const;
    std::vector<double> ticksY(double minSpan) const;

private:
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();

    bool m_valid = false;
    double m_minX = none;
    double m_maxX = none;
    double m_minY = none;
    double m_maxY = none;
};

// Five evenly spaced ticks from lo to hi, exactly: not rounded to round numbers. A range
// narrower than `minSpan` is widened to it around its centre, a range of one value to one
// either side; an unusable range gives the two ticks 0 and 1.
std::vector<double> axisTicks(double lo, double hi, double minSpan);

// A tick's label: whole from 100 on, one decimal from 1, two below.
QString tickLabel(double value);

// The points a PDF chart draws: non-finite points dropped, sorted by x when asked, then every
// k-th point kept (k = ceil(n / 500)) and the last one appended, so a curve of any length
// costs about 500 points and still reaches its end.
XyPoints preparedPoints(XyPoints points, bool sortByX);

} // namespace corvane
