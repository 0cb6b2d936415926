/*
 * Turns the summary of one run into the facts shown about it, either as a JSON object or as label
 * and value rows. The small helpers decide when a name counts as present, so a test or bench that
 * is null in JSON is a dash in the text. The full JSON is built on top of the listing's JSON, so a
 * change to the listing's keys reaches both. Callers rely on the order of the text rows, above all
 * on which one comes last.
 */
#include "run_facts.h"

#include "domain/iso_time.h"
#include "figure_view.h"
#include "json_output.h"
#include "l10n/cli_report_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "l10n/run_texts.h"
#include "number_text.h"
#include "terminal_text.h"

namespace corvane::cli {

namespace {

const QString dash = QStringLiteral("—");

std::optional<QString> testName(const RunSummary& run)
{
    return run.isNamed() ? std::optional<QString>(run.name()) : std::nullopt;
}

// An empty bench name counts as none, so a run that holds "" and a run that holds no bench give
// the same output.
std::optional<QString> benchName(const RunSummary& run)
{
    return run.bench() && !run.bench()->isEmpty() ? run.bench() : std::nullopt;
}

// Only the JSON device comes from here and is null without a profile; the text row asks
// `deviceLabel` for its words instead.
std::optional<QString> profileName(const RunSummary& run)
{
    return run.profile() ? std::optional<QString>(run.deviceLabel()) : std::nullopt;
}

} // namespace

QString runStatusName(const RunSummary& run)
{
    // Interruption is tested first, so an interrupted run is named as such whatever `completed()`
    // returns.
    if (run.interrupted())
        return QStringLiteral("interrupted");
    return run.completed() ? QStringLiteral("completed") : QStringLiteral("stopped");
}

Json runSummaryJson(const S& s, const ReportEntry& report)
{
    const RunSummary& run = report.summary;
    return Json{
        {"baseName", toStdString(report.baseName)},
        {"path", toStdString(report.path)},
        {"program", toStdString(analyzeModeName(run.mode()))},
        {"device", jsonOptionalText(profileName(run))},
        {"test", jsonOptionalText(testName(run))},
        {"started", toStdString(formatLocalIsoMicros(run.startMicros()))},
        {"interrupted", run.interrupted()},
        {"headline", run.headline() ? figureJson(s, *run.headline()) : Json(nullptr)},
    };
}

Json runFactsJson(const S& s, const ReportEntry& report)
{
    const RunSummary& run = report.summary;
    // Starting from the listing's object keeps its eight keys the same in both outputs; the
    // assignments below only add keys.
    Json facts = runSummaryJson(s, report);
    facts["bench"] = jsonOptionalText(benchName(run));
    facts["status"] = toStdString(runStatusName(run));
    facts["samples"] = run.sampleCount();
    facts["durationSeconds"] = jsonNumber(run.duration());
    facts["endReason"] =
        run.endReason() ? Json(toStdString(runEndReasonName(*run.endReason()))) : Json(nullptr);
    facts["endLimit"] = run.endLimit() ? run.endLimit()->toJson() : Json(nullptr);
    // Beside the limit's stored figures, the text gives them in the stored units too.
    facts["endText"] =
        jsonOptionalText(runEndText(s, DisplayUnits{}, run.endReason(), run.endLimit()));
    return facts;
}

std::vector<QStringList> runFactRows(const S& s, const ReportEntry& report,
                                     const DisplayUnits& units)
{
    const RunSummary& run = report.summary;
    std::vector<QStringList> rows{
        {cliReportText(s, CliReportText::program), modeLabel(s, run.mode())},
        {cliReportText(s, CliReportText::device), terminalText(deviceLabel(s, run.header()))},
        {cliReportText(s, CliReportText::test), terminalText(testName(run).value_or(dash))},
        {reportText(s, ReportText::bench), terminalText(benchName(run).value_or(dash))},
        {cliReportText(s, CliReportText::started), formatStamp(s, run.startTime())},
        {cliReportText(s, CliReportText::samples), QString::number(run.sampleCount())},
        {reportText(s, ReportText::duration), formatSpan(s, run.duration())},
        {cliReportText(s, CliReportText::status), runStatusText(s, run.header())},
    };
    // The reason gets a row only when there are words for it, so a run has nine rows without one
    // and ten with one.
    if (const std::optional<QString> why = runEndText(s, units, run.endReason(), run.endLimit()))
        rows.push_back({runEndLabel(s), *why});
    // This row must stay last: `writeArchivedRunDetails` removes the last row and puts the archive
    // there. A row added after it would be removed in its place, and the empty path would be
    // shown.
    rows.push_back({cliReportText(s, CliReportText::file), terminalText(report.path)});
    return rows;
}

} // namespace corvane::cli
