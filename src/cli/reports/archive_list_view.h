#pragma once

#include "report_output.h"
#include "state/archived_run.h"

#include <vector>

namespace corvane::cli {

// Archived runs as given (newest first): aligned columns led by each run's ID, or a JSON
// array of the index rows. Text output prints `whenEmpty` for an empty list; JSON prints [].
void writeArchiveList(const ReportOutput& output, const std::vector<ArchivedRun>& runs,
                      const QString& whenEmpty);

} // namespace corvane::cli
