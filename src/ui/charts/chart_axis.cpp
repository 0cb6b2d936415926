/*
 * Builds an axis from a value range, turns values into shares of its length and formats its
 * labels.
 */
#include "chart_axis.h"

#include "domain/format_fixed.h"

#include <cmath>

namespace corvane {

ChartAxis ChartAxis::quarters(const ValueRange& range, const std::function<QString(double)>& label,
                              QString title)
{
    ChartAxis axis;
    axis.first = range.min;
    axis.last = range.max;
    axis.title = std::move(title);
    // Five lines bound four quarters: a range of 0 to 10 gives 0, 2.5, 5, 7.5 and 10.
    for (int i = 0; i <= 4; ++i) {
        // The last line sits exactly on the end, whatever the rounding of the steps.
        const double tick = i == 4 ? range.max : range.min + i * (range.max - range.min) / 4;
        axis.ticks.push_back(tick);
        axis.labels.push_back(label(tick));
    }
    return axis;
}

double ChartAxis::along(double value) const
{
    // The share is not clamped: 15 on an axis from 0 to 10 gives 1.5.
    const double span = last - first;
    return span > 0 ? (value - first) / span : 0.5;
}

QString axisValueLabel(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 100)
        return formatFixed(value, 0);
    if (magnitude >= 10)
        return formatFixed(value, 1);
    return formatFixed(value, 2);
}

} // namespace corvane
