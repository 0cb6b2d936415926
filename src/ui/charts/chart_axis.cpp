/*
 * Fills an axis with ticks and matching labels, either copied from a ready scale or cut from a
 * range in quarters, and turns values into fractions of its length.
 */
#include "chart_axis.h"

namespace corvane {

ChartAxis ChartAxis::of(const AxisScale& scale, QString title)
{
    ChartAxis axis;
    axis.first = scale.first;
    axis.last = scale.last;
    axis.title = std::move(title);
    axis.ticks = scale.ticks;
    for (const double tick : scale.ticks)
        axis.labels.push_back(scale.label(tick));
    return axis;
}

ChartAxis ChartAxis::quarters(const ValueRange& range, const std::function<QString(double)>& label,
                              QString title)
{
    ChartAxis axis;
    axis.first = range.min;
    axis.last = range.max;
    axis.title = std::move(title);
    // Four quarters need five lines: 0 to 10 gives 0, 2.5, 5, 7.5 and 10.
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
    const double span = last - first;
    // Not clamped: on an axis from 0 to 10, 12 gives 1.2. Reversed ends also give 0.5.
    return span > 0 ? (value - first) / span : 0.5;
}

} // namespace corvane
