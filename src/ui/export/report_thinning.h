#pragma once

#include "ui/charts/chart_points.h"

namespace corvane {

// The points a PDF chart draws of a line: every k-th point (k = ceil(n / 500)) and the last one
// appended, so a curve of any length costs about 500 points in the file and still reaches
// its end.
XyPoints thinnedForReport(XyPoints points);

} // namespace corvane
