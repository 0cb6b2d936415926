#pragma once

#include "domain/figure_delta.h"
#include "report_output.h"
#include "stored_report.h"

#include <vector>

namespace corvane::cli {

// A verdict's stored name in JSON output: "better", "worse", "moved", "same", "unknown".
QString deltaVerdictName(DeltaVerdict verdict);

// Two to six runs figure by figure, the first the baseline, then the settings that differ:
// text sections, or one JSON object. Two runs give "baseline" and "compared" objects, each
// figure a change and verdict; three or more give "compared" as a list of the runs after the
// baseline, and each figure and setting its "compared" list in that order.
void writeComparison(const ReportOutput& output, const std::vector<StoredReport>& reports);

} // namespace corvane::cli
