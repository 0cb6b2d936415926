#pragma once

#include <vector>

#include <QString>

namespace corvane {

// Where a chart axis starts and ends and where its ticks fall, for the window's x-y charts
// and the PDF alike: on round values (1, 2, 2.5 or 5 × 10ⁿ), with 4 to 6 intervals whose
// ends cover the data. An axis of a quantity that cannot be negative (time, throttle, thrust,
// speed, power, current) never reaches below zero while its data does not either.
struct AxisScale {
    double first = 0;
    double last = 1;
    double step = 0.2;
    // Decimals that tell the ticks apart: none for a step of 20, one for 2.5, two for 0.25.
    int decimals = 1;
    std::vector<double> ticks; // first, first + step, … last

    // `lo` and `hi`: the data's extent. A span narrower than `minSpan` is widened to it around
    // its centre, a single value to one either side. With `neverNegative` and data that is not
    // negative, a widened span that would reach below zero starts at zero instead. Values
    // that are not finite give the axis 0 to 1.
    static AxisScale of(double lo, double hi, double minSpan = 0, bool neverNegative = false);

    // A tick's label with the scale's decimals, in the product's number format.
    QString label(double tick) const;
};

} // namespace corvane
