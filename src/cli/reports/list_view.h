#pragma once

#include "report_entry.h"
#include "report_output.h"

#include <vector>

namespace corvane::cli {

// The stored reports as given (newest first): aligned columns, or a JSON array of summaries.
void writeReportList(const ReportOutput& output, const std::vector<ReportEntry>& reports,
                     const QString& folder);

} // namespace corvane::cli
