#pragma once

#include "ui/charts/report_charts.h"

#include <vector>

namespace corvane {

class RunSet;

// One chart per comparison trace of the baseline's program, a line per run in its own
// colour, the baseline's first.
std::vector<ReportChart> runSetChartsFor(const S& s, const RunSet& runs);
// The charts' texts in `s`, their points kept: the titles, axes, units and notes of `mode`'s
// traces and the lines' `names`, in the lines' order.
void relabelComparisonCharts(std::vector<ReportChart>& charts, const S& s, AnalyzeMode mode,
                             const QStringList& names);
// As above for the runs of `runs`, whose order the lines must stand in.
void relabelRunSetCharts(std::vector<ReportChart>& charts, const S& s, const RunSet& runs);

} // namespace corvane
