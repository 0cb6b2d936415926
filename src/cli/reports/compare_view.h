#pragma once

#include "domain/figure_delta.h"
#include "report_output.h"
#include "stored_report.h"

namespace corvane::cli {

// A verdict's stored name in JSON output: "better", "worse", "moved", "same", "unknown".
QString deltaVerdictName(DeltaVerdict verdict);

// Two runs figure by figure, `baseline` first, then the settings that differ: text
// sections, or one JSON object.
void writeComparison(const ReportOutput& output, const StoredReport& baseline,
                     const StoredReport& compared);

} // namespace corvane::cli
