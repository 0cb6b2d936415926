#pragma once

#include "domain/axis_scale.h"
#include "domain/value_range.h"

#include <functional>
#include <vector>

#include <QString>

namespace corvane {

// One axis of a drawn chart: the values at its two ends, where its grid lines and labels
// go, and its title. The painter only places what it is given: the x-y charts of the window
// and the PDF take their ends from one AxisScale, the live chart eases its own.
struct ChartAxis {
    double first = 0;
    double last = 1;
    std::vector<double> ticks;
    std::vector<QString> labels; // one per tick
    QString title;

    // The scale's ends, a grid line at each of its ticks, labelled with its decimals.
    static ChartAxis of(const AxisScale& scale, QString title = {});
    // The range's ends and a grid line every quarter of it, labelled by `label`.
    static ChartAxis quarters(const ValueRange& range, const std::function<QString(double)>& label,
                              QString title = {});
    // Where `value` lands between the ends, 0 at `first` and 1 at `last`; 0.5 on a flat axis.
    double along(double value) const;
};

} // namespace corvane
