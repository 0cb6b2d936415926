#pragma once

#include "domain/axis_scale.h"
#include "report_charts.h"

#include <array>
#include <optional>
#include <vector>

namespace corvane {

// What an x-y chart of a report chart plots, in the window and in the PDF alike: every
// series' finite points (sorted by x when the chart asks), the fitted line across the points'
// x range, and the two round axis scales that cover all of it. The PDF thins the lines
// before drawing them; the window draws them whole.
struct XyPlot {
    std::vector<XyPoints> lines; // one per series of the chart, in its order
    std::optional<std::array<QPointF, 2>> fit;
    std::vector<StepMarker> markers; // the finite ones
    AxisScale x;
    AxisScale y;

    // Some series has a point to draw, or some step a marker.
    bool hasPoints() const;

    static XyPlot of(const ReportChart& chart);
};

// A series' points as a chart joins them: the finite ones, sorted by x when asked.
XyPoints drawablePoints(XyPoints points, bool sortByX);

} // namespace corvane
