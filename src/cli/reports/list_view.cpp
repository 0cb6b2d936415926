/*
 * Prints a listing of stored reports in the order given, either as a JSON array or as aligned text
 * columns. The JSON branch returns first, so an empty listing is an empty array there, and only
 * text output gets the sentence naming the folder.
 */
#include "list_view.h"

#include "json_output.h"
#include "l10n/cli_report_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/run_texts.h"
#include "run_facts.h"
#include "terminal_text.h"
#include "text_table.h"

namespace corvane::cli {

namespace {

// Joins up to two parts with a middle dot: the headline figure, when the run has one, and the
// interrupted mark. With neither, the cell is an empty string.
QString headlineText(const S& s, const RunSummary& run)
{
    QStringList parts;
    if (const std::optional<RunFigure>& headline = run.headline())
        parts << figureLabel(s, *headline) + QLatin1Char(' ') + headline->display;
    if (run.interrupted())
        parts << cliReportText(s, CliReportText::interrupted);
    return parts.join(QStringLiteral(" · "));
}

void writeText(const ReportOutput& output, const std::vector<ReportEntry>& reports)
{
    const S& s = output.s;
    // The headings are the first row of the same table, so they are aligned together with the
    // data.
    std::vector<QStringList> rows{{
        cliReportText(s, CliReportText::report),
        cliReportText(s, CliReportText::program),
        cliReportText(s, CliReportText::device),
        cliReportText(s, CliReportText::test),
        cliReportText(s, CliReportText::started),
        cliReportText(s, CliReportText::headline),
    }};
    for (const ReportEntry& report : reports) {
        const RunSummary& run = report.summary;
        // Report, device and run names come from files, so they pass through terminalText before
        // printing.
        rows.push_back({terminalText(report.baseName), modeLabel(s, run.mode()),
                        terminalText(deviceLabel(s, run.header())), terminalText(run.name()),
                        formatStamp(s, run.startTime()), headlineText(s, run)});
    }
    for (const QString& line : alignedColumns(rows))
        output.out << line << '\n';
}

} // namespace

void writeReportList(const ReportOutput& output, const std::vector<ReportEntry>& reports,
                     const QString& folder)
{
    if (output.json) {
        Json array = Json::array();
        for (const ReportEntry& report : reports)
            array.push_back(runSummaryJson(output.s, report));
        writeJson(output.out, array);
        return;
    }
    if (reports.empty()) {
        output.out << noReportsText(output.s, folder) << '\n';
        return;
    }
    writeText(output, reports);
}

} // namespace corvane::cli
