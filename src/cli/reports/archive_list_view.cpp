/*
 * Prints the list of archived runs in one of two shapes, chosen by the output's JSON flag. As
 * JSON, each run becomes an object with fixed keys, where missing details are null. As text, each
 * run becomes a row of seven cells under a heading row, and the cells are padded into columns just
 * before printing. Both shapes keep the order in which the runs were given, and neither sorts or
 * filters them.
 */
#include "archive_list_view.h"

#include "domain/analyze_mode.h"
#include "domain/iso_time.h"
#include "json_output.h"
#include "l10n/cli_archive_texts.h"
#include "l10n/cli_report_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "number_text.h"
#include "terminal_text.h"
#include "text_table.h"

namespace corvane::cli {

namespace {

// Fills a cell whose detail is empty, so that the table shows a mark and not a gap.
const QString dash = QStringLiteral("—");

std::optional<QString> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The formatter takes microseconds while the start is read in milliseconds, so the last three
// digits are zero: 1,234 ms becomes 1,234,000.
qint64 startMicros(const ArchivedRun& run)
{
    return run.start.toMSecsSinceEpoch() * 1000;
}

// The program's label; a kind this version does not know shows by its stored name.
QString programText(const S& s, const QString& program)
{
    const std::optional<AnalyzeMode> mode = analyzeModeByName(program);
    return mode ? modeLabel(s, *mode) : terminalText(program);
}

// The index keeps the headline's key and value, not its unit: the value shows as the
// screens show a number.
QString headlineText(const S& s, const ArchivedRun& run)
{
    QStringList parts;
    // Tests that a value is present, not its size, so a headline of 0 still shows.
    if (!run.headlineKey.isEmpty() && run.headlineValue) {
        parts << figureLabelOf(s, run.headlineKey, {}, terminalText(run.headlineKey)) +
                     QLatin1Char(' ') + numberWithUnit(*run.headlineValue, QString());
    }
    if (!run.completed)
        parts << cliReportText(s, CliReportText::stoppedEarly);
    // Joins only the parts that exist: a completed run without a headline gives an empty cell,
    // with no stray separator.
    return parts.join(QStringLiteral(" · "));
}

// The headline depends on its key alone here, so a key stored without a value still yields an
// object, whereas the text drops such a headline.
Json archivedRunJson(const ArchivedRun& run)
{
    return Json{
        {"id", run.id},
        {"program", toStdString(run.program)},
        {"started", toStdString(formatLocalIsoMicros(startMicros(run)))},
        {"test", jsonOptionalText(unlessEmpty(run.testName))},
        {"device", jsonOptionalText(unlessEmpty(run.device))},
        {"bench", jsonOptionalText(unlessEmpty(run.bench))},
        {"kv", jsonNumber(run.kv)},
        {"propellerDiameterInch", jsonNumber(run.propellerDiameterInch)},
        {"propellerPitchInch", jsonNumber(run.propellerPitchInch)},
        {"blades", run.blades ? Json(*run.blades) : Json(nullptr)},
        {"cells", run.cells ? Json(*run.cells) : Json(nullptr)},
        {"headline", run.headlineKey.isEmpty() ? Json(nullptr)
                                               : Json{{"key", toStdString(run.headlineKey)},
                                                      {"value", jsonNumber(run.headlineValue)}}},
        {"completed", run.completed},
        {"endReason", jsonOptionalText(unlessEmpty(run.endReason))},
        {"samples", run.sampleCount},
        {"durationSeconds", jsonNumber(run.durationSeconds)},
    };
}

void writeText(const ReportOutput& output, const std::vector<ArchivedRun>& runs)
{
    const S& s = output.s;
    std::vector<QStringList> rows{{
        archiveIdHeading(s),
        cliReportText(s, CliReportText::program),
        cliReportText(s, CliReportText::device),
        cliReportText(s, CliReportText::test),
        reportText(s, ReportText::bench),
        cliReportText(s, CliReportText::started),
        cliReportText(s, CliReportText::headline),
    }};
    for (const ArchivedRun& run : runs) {
        // The cells must follow the order of the headings above. The dash is put in before the
        // text is prepared for the terminal, so an empty detail never reaches the table as an
        // empty cell.
        rows.push_back({QString::number(run.id), programText(s, run.program),
                        terminalText(unlessEmpty(run.device).value_or(dash)),
                        terminalText(unlessEmpty(run.testName).value_or(dash)),
                        terminalText(unlessEmpty(run.bench).value_or(dash)),
                        formatStamp(s, run.start), headlineText(s, run)});
    }
    writeLines(output.out, alignedColumns(rows));
}

} // namespace

void writeArchiveList(const ReportOutput& output, const std::vector<ArchivedRun>& runs,
                      const QString& whenEmpty)
{
    if (output.json) {
        Json array = Json::array();
        for (const ArchivedRun& run : runs)
            array.push_back(archivedRunJson(run));
        writeJson(output.out, array);
        return;
    }
    if (runs.empty()) {
        output.out << whenEmpty << '\n';
        return;
    }
    writeText(output, runs);
}

} // namespace corvane::cli
