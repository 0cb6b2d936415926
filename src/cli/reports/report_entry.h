#pragma once

#include "domain/run_summary.h"
#include "stored_report.h"

#include <QString>

namespace corvane::cli {

// A stored report as a listing knows it: the summary of its run, without its samples, and
// the file it came from.
struct ReportEntry {
    RunSummary summary;
    // The file name without ".json".
    QString baseName;
    QString path;

    // The entry of a report read whole, whose figures were worked out already.
    static ReportEntry of(const StoredReport& report, const RunAnalysis& analysis)
    {
        return {RunSummary::of(report.run, analysis), report.baseName, report.path};
    }
};

} // namespace corvane::cli
