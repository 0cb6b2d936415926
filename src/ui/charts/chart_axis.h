#pragma once

#include "domain/value_range.h"

#include <functional>
#include <vector>

#include <QString>

namespace corvane {

// One axis of a drawn chart: the values at its two ends, where its grid lines and labels
// go, and its title. The painter only places what it is given, so the screen and the PDF
// each keep their own rule for choosing the ends.
struct ChartAxis {
    double first = 0;
    double last = 1;
    std::vector<double> ticks;
    std::vector<QString> labels; // one per tick
    QString title;

    // The range's ends and a grid line every quarter of it, labelled by `label`.
    static ChartAxis quarters(const ValueRange& range, const std::function<QString(double)>& label,
                              QString title = {});
    // Where `value` lands between the ends, 0 at `first` and 1 at `last`; 0.5 on a flat axis.
    double along(double value) const;
};

// An axis label on the screen: no decimals from 100 on, one from 10, two below, so a quarter
// grid of a narrow range still tells its lines apart.
QString axisValueLabel(double value);

} // namespace corvane
