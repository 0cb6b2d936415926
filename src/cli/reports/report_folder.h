#pragma once

#include "l10n/s.h"
#include "stored_report.h"

#include <vector>

#include <QString>

namespace corvane {
class Clock;
}

namespace corvane::cli {

// The reports stored in `folder`, newest first, read the way the application reads them:
// journals a crash left behind are recovered first. Throws ReportCommandException
// (fileFailure) when the folder cannot be opened.
std::vector<StoredReport> storedReportsNewestFirst(const QString& folder, const Clock& clock,
                                                   const S& s);

} // namespace corvane::cli
