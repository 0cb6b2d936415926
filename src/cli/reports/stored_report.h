#pragma once

#include "domain/analysis_run.h"

#include <QString>

namespace corvane::cli {

// A run read from a report file, with the file it came from.
struct StoredReport {
    AnalysisRun run;
    // The file name without ".json".
    QString baseName;
    QString path;
};

} // namespace corvane::cli
