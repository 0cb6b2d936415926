#pragma once

#include "domain/display_units.h"
#include "domain/json.h"
#include "l10n/s.h"
#include "report_entry.h"

#include <vector>

#include <QStringList>

namespace corvane::cli {

// How a run ended, by its stored name: "completed", "stopped" or "interrupted".
QString runStatusName(const RunSummary& run);

// What a listing says of a run: base name, path, program key, device, test name (null when
// unnamed), start in ISO form, whether it was interrupted, and its headline figure (null
// when it has none).
Json runSummaryJson(const S& s, const ReportEntry& report);
// The summary with the run's bench, status, sample count and duration added, and why it
// stopped: "endReason" (a stored name or null), "endLimit" (as the report keeps it, or null)
// and "endText" (the words, or null).
Json runFactsJson(const S& s, const ReportEntry& report);

// Label and value rows of the run's facts, for text output.
std::vector<QStringList> runFactRows(const S& s, const ReportEntry& report,
                                     const DisplayUnits& units);

} // namespace corvane::cli
