#pragma once

#include "domain/display_units.h"
#include "l10n/s.h"
#include "report_charts.h"

#include <vector>

namespace corvane {

// The chart with its axes in the chosen units: the points, the step markers, the fitted line
// and the axis texts of a thrust, temperature or efficiency axis are converted; every other
// axis, and every axis under the defaults, is left as built.
ReportChart chartInUnits(const S& s, const DisplayUnits& units, ReportChart chart);
std::vector<ReportChart> chartsInUnits(const S& s, const DisplayUnits& units,
                                       std::vector<ReportChart> charts);

} // namespace corvane
