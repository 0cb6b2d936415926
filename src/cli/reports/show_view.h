#pragma once

#include "domain/run_analysis.h"
#include "report_output.h"
#include "stored_report.h"

namespace corvane::cli {

// One run in full: its facts, figures, settings and profile, as text sections or as one
// JSON object.
void writeReportDetails(const ReportOutput& output, const StoredReport& report);

// The figures alone: text rows, or {"figures": [...]}.
void writeFigures(const ReportOutput& output, const RunAnalysis& analysis);

} // namespace corvane::cli
