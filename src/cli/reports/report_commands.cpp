/*
 * Implements the report commands: each finds its run or runs, hands them to a view or file writer,
 * and returns an exit code. Commands that take a reports folder run their body inside guarded,
 * which turns a ReportCommandException from lookup or reading into one error line and its code.
 * Results go to `out` and failures to `err`. Export of a stored run and of one in memory meet in
 * exportRun, so both report their files alike.
 */
#include "report_commands.h"

#include "compare_view.h"
#include "domain/flight_controller_files.h"
#include "json_output.h"
#include "l10n/cli_report_texts.h"
#include "l10n/tune_texts.h"
#include "list_view.h"
#include "platform/qt_clock.h"
#include "report_command_exception.h"
#include "report_exit.h"
#include "report_export.h"
#include "report_folder.h"
#include "report_lookup.h"
#include "show_view.h"
#include "state/app_build.h"
#include "steps_view.h"
#include "terminal_text.h"
#include "tune_view.h"
#include "ui/export/steps_csv.h"
#include "ui/export/utf8_bytes.h"

#include <functional>

namespace corvane::cli {

namespace {

// Runs one command; a command that cannot go on prints its one line to `err` and gives
// its exit code. The line may name files of the folder, so it is printed escaped.
int guarded(const ReportOutput& output, const std::function<int()>& command)
{
    try {
        return command();
    } catch (const ReportCommandException& error) {
        output.err << terminalText(error.message()) << '\n';
        return error.exitCode();
    }
}

// Reports written files and failures separately, so a partial success shows both: if the PDF is
// written and the CSV fails, the PDF is listed, the CSV gets an error line and the code is 1. JSON
// output gives its object even when nothing was written, with an empty list.
int writeExport(const ExportOutcome& outcome, const ReportOutput& output)
{
    if (output.json) {
        Json written = Json::array();
        for (const QString& path : outcome.written)
            written.push_back(toStdString(path));
        writeJson(output.out, Json{{"written", written}});
    } else {
        for (const QString& path : outcome.written)
            output.out << wroteFileText(output.s, path) << '\n';
    }
    for (const QString& failure : outcome.failures)
        output.err << failure << '\n';
    return outcome.failures.isEmpty() ? ReportExit::done : ReportExit::fileFailure;
}

} // namespace

int listReports(const QString& reportsFolder, const ReportOutput& output)
{
    return guarded(output, [&] {
        const QtClock clock;
        writeReportList(output, storedReportsNewestFirst(reportsFolder, clock, output.s),
                        reportsFolder);
        return ReportExit::done;
    });
}

int showReport(const QString& reportsFolder, const QString& report, const ReportOutput& output)
{
    // The clock is declared ahead of the lookup, which receives it by reference, so it outlives
    // the lookup in each of these commands.
    return guarded(output, [&] {
        const QtClock clock;
        writeReportDetails(output, ReportLookup(reportsFolder, clock, output.s).find(report));
        return ReportExit::done;
    });
}

int exportReport(const QString& reportsFolder, const QString& report, const ExportTargets& targets,
                 const ReportOutput& output)
{
    return guarded(output, [&] {
        const QtClock clock;
        const StoredReport stored = ReportLookup(reportsFolder, clock, output.s).find(report);
        return exportRun(stored.run, targets, output);
    });
}

int compareReports(const QString& reportsFolder, const QStringList& reports,
                   const ReportOutput& output)
{
    return guarded(output, [&] {
        const QtClock clock;
        // One lookup serves all the names, so the folder is loaded at most once however many runs
        // are compared.
        ReportLookup lookup(reportsFolder, clock, output.s);
        std::vector<StoredReport> found;
        // Argument order is kept because the first run is the baseline. A name that cannot be
        // resolved throws here, before any of the comparison is printed.
        for (const QString& report : reports)
            found.push_back(lookup.find(report));
        writeComparison(output, found);
        return ReportExit::done;
    });
}

int stepsReport(const QString& reportsFolder, const QString& report, const QString& csvPath,
                const ReportOutput& output)
{
    return guarded(output, [&] {
        const QtClock clock;
        const StoredReport stored = ReportLookup(reportsFolder, clock, output.s).find(report);
        // The same steps feed the printed view, the coefficients and the CSV, so the three agree.
        const SteadySteps steps = SteadySteps::of(stored.run.samples());
        writeSteps(output, steps,
                   PropellerCoefficients::of(steps, stored.run.profile(), stored.run.conditions()));
        // The steps are already printed by now; the CSV is an addition, and a failure to save it
        // changes the exit code but not what was shown.
        if (csvPath.isEmpty())
            return ReportExit::done;
        const QString csv = stepsCsv(output.s, stored.run, steps,
                                     AppBuild::labelOf(BuildStamp::compiledIn()), output.units);
        // An empty reason means the file was saved.
        if (const QString reason = saveUtf8File(output.s, csvPath, csv); !reason.isEmpty()) {
            output.err << unwritableFileText(output.s, csvPath, reason) << '\n';
            return ReportExit::fileFailure;
        }
        (output.json ? output.err : output.out) << wroteFileText(output.s, csvPath) << '\n';
        return ReportExit::done;
    });
}

int tuneReport(const QString& reportsFolder, const QString& report,
               const FlightControllerSettings& settings, const TuneFiles& files,
               const ReportOutput& output)
{
    return guarded(output, [&] {
        const QtClock clock;
        const StoredReport stored = ReportLookup(reportsFolder, clock, output.s).find(report);
        const FlightControllerTune tune =
            FlightControllerTune::of(SteadySteps::of(stored.run.samples()).steps(), settings);
        // Checked ahead of writeTune and the file loop, so an unusable tune prints only its reason
        // and leaves no files.
        if (!tune.isValid()) {
            output.err << tuneMissingText(output.s, tune) << '\n';
            return ReportExit::outOfRange;
        }
        writeTune(output, tune);
        const std::pair<QString, QString> wanted[] = {
            {files.ardupilotPath, ardupilotParamText(tune)},
            {files.px4Path, px4CommandText(tune)},
        };
        // Each wanted file is tried even if the one before it failed. A later success does not
        // reset the code, so one failure is enough to make the command return non-zero.
        int exit = ReportExit::done;
        for (const auto& [path, text] : wanted) {
            if (path.isEmpty())
                continue;
            // An empty text means there is nothing to put in the file, so its path is not touched.
            if (text.isEmpty()) {
                output.err << tuneText(output.s, TuneText::noPx4) << '\n';
                exit = ReportExit::outOfRange;
            } else if (const QString reason = savePlainUtf8File(output.s, path, text);
                       !reason.isEmpty()) {
                output.err << unwritableFileText(output.s, path, reason) << '\n';
                exit = ReportExit::fileFailure;
            } else {
                (output.json ? output.err : output.out) << wroteFileText(output.s, path) << '\n';
            }
        }
        return exit;
    });
}

// Works out the analysis afresh from the run, with no folder or lookup involved.
void writeRunFigures(const AnalysisRun& run, const ReportOutput& output)
{
    writeFigures(output, RunAnalysis::of(run));
}

int exportRun(const AnalysisRun& run, const ExportTargets& targets, const ReportOutput& output)
{
    return writeExport(exportRunFiles(run, targets, output.s, output.units), output);
}

} // namespace corvane::cli
