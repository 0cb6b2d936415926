/*
 * Loads a folder through ReportStore and turns its runs into listing entries with full paths.
 */
#include "report_folder.h"

#include "l10n/cli_report_texts.h"
#include "report_command_exception.h"
#include "report_exit.h"
#include "state/report_store.h"

#include <QDir>

namespace corvane::cli {

std::vector<ReportEntry> storedReportsNewestFirst(const QString& folder, const Clock& clock,
                                                  const S& s)
{
    // Listing never names a new report, so the naming rule is never asked for.
    ReportStore store(
        folder, [] { return ReportNaming(); }, clock);
    std::vector<ReportStore::ListedRun> runs = store.load();
    // Without this check an unusable folder would look like an empty one.
    const std::optional<QString> opened = store.folderPath();
    if (!opened)
        throw ReportCommandException(ReportExit::fileFailure, unusableFolderText(s, folder));

    std::vector<ReportEntry> reports;
    reports.reserve(runs.size());
    // The store's order is reversed: runs A, B, C come back as C, B, A. Summaries are moved out,
    // which is fine because `runs` is local and not read again.
    for (auto listed = runs.rbegin(); listed != runs.rend(); ++listed) {
        const QString path = QDir(*opened).filePath(listed->baseName + QStringLiteral(".json"));
        reports.push_back(ReportEntry{std::move(listed->summary), listed->baseName, path});
    }
    return reports;
}

} // namespace corvane::cli
