/*
 * Writes a run to the PDF and CSV files asked for and collects the results in one ExportOutcome.
 * Each writer adds either its path or one failure line, so the caller can tell a partial success
 * from a complete one.
 */
#include "report_export.h"

#include "domain/run_analysis.h"
#include "l10n/cli_report_texts.h"
#include "l10n/storage_texts.h"
#include "platform/file_writer.h"
#include "ui/charts/chart_units.h"
#include "ui/charts/report_charts.h"
#include "ui/export/report_pdf.h"
#include "ui/export/report_pdf_exception.h"
#include "ui/export/utf8_bytes.h"

namespace corvane::cli {

namespace {

void writePdf(const AnalysisRun& run, const QString& path, const S& s, const DisplayUnits& units,
              ExportOutcome& outcome)
{
    try {
        // One analysis serves both charts and report, and both get the same units.
        const RunAnalysis analysis = RunAnalysis::of(run);
        ReportPdf::build(analysis, chartsInUnits(s, units, reportChartsFor(s, run, analysis)), run,
                         s, path, {}, units);
        // Reached only when the build did not throw, so a failed PDF is not listed as written.
        outcome.written << path;
    } catch (const ReportPdfException& error) {
        outcome.failures << unwritableFileText(s, path, error.message());
    }
}

void writeCsv(const AnalysisRun& run, const QString& path, const S& s, ExportOutcome& outcome)
{
    if (const QString reason = saveUtf8File(s, path, run.toCsv()); !reason.isEmpty()) {
        outcome.failures << unwritableFileText(s, path, reason);
        return;
    }
    outcome.written << path;
}

} // namespace

ExportOutcome exportRunFiles(const AnalysisRun& run, const ExportTargets& targets, const S& s,
                             const DisplayUnits& units)
{
    // The two files are independent: a failed PDF does not stop the CSV. With both paths empty the
    // outcome stays empty, which counts as success.
    ExportOutcome outcome;
    if (!targets.pdfPath.isEmpty())
        writePdf(run, targets.pdfPath, s, units, outcome);
    if (!targets.csvPath.isEmpty())
        writeCsv(run, targets.csvPath, s, outcome);
    return outcome;
}

} // namespace corvane::cli
