#pragma once

#include "domain/run_analysis.h"
#include "report_output.h"
#include "stored_report.h"

namespace corvane::cli {

// One run in full: its facts, figures, settings and profile, as text sections or as one
// JSON object.
void writeReportDetails(const ReportOutput& output, const StoredReport& report);

// Where an archived run is kept: its ID in the archive, and the archive's location as text.
struct ArchivedRunOrigin {
    qint64 id = 0;
    QString archive;
};

// An archived run in full, as writeReportDetails writes a stored one, with its ID and archive
// where a stored one names its file.
void writeArchivedRunDetails(const ReportOutput& output, const ArchivedRunOrigin& origin,
                             const AnalysisRun& run);

// The figures alone: text rows, or {"figures": [...]}.
void writeFigures(const ReportOutput& output, const RunAnalysis& analysis);

} // namespace corvane::cli
