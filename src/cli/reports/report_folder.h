#pragma once

#include "l10n/s.h"
#include "report_entry.h"

#include <vector>

#include <QString>

namespace corvane {
class Clock;
}

namespace corvane::cli {

// The reports stored in `folder`, newest first, summarised the way the application lists
// them: journals a crash left behind are recovered first, and no run's samples are kept.
// Throws ReportCommandException (fileFailure) when the folder cannot be opened.
std::vector<ReportEntry> storedReportsNewestFirst(const QString& folder, const Clock& clock,
                                                  const S& s);

} // namespace corvane::cli
