/*
 * Takes an export from the choice of a target to its outcome. Saving asks for a file name and
 * completes a bare one with the reports folder; sharing uses its own folder and builds a PDF. Both
 * then build and write the file on a worker thread while the coroutine waits, and an empty string
 * coming back means success. The settings and units are copied into that job, so changing them
 * during a write does not affect it.
 */
#include "report_export.h"

#include "desktop_share.h"
#include "domain/run_analysis.h"
#include "file_dialogs.h"
#include "l10n/export_texts.h"
#include "l10n/storage_texts.h"
#include "platform/file_writer.h"
#include "report_pdf.h"
#include "report_pdf_exception.h"
#include "state/app_build.h"
#include "steps_csv.h"
#include "ui/charts/chart_units.h"
#include "ui/charts/report_charts.h"
#include "utf8_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

namespace corvane {

namespace {

QString extensionOf(ReportFormat format)
{
    return format == ReportFormat::pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
}

// The file name offered in the save dialog.
QString suggestedName(const QString& baseName, ReportFormat format)
{
    // Keeps the two CSV exports of one run apart: "run7" is offered as run7.csv and
    // run7-steps.csv.
    const QString stem =
        format == ReportFormat::stepsCsv ? baseName + QStringLiteral("-steps") : baseName;
    return stem + QLatin1Char('.') + extensionOf(format);
}

QString fileTypeLabel(ReportFormat format, const S& s)
{
    switch (format) {
    case ReportFormat::csv:
        return exportCsvFileType(s);
    case ReportFormat::stepsCsv:
        return exportStepsCsvFileType(s);
    case ReportFormat::pdf:
        return exportPdfFileType(s);
    }
    // Every format returns above. A new one needs its own case here, since reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}

QString fileTypeOf(ReportFormat format, const S& s)
{
    // This is the form of a Qt name filter: the label, then the pattern in brackets, such as
    // (*.csv).
    return QStringLiteral("%1 (*.%2)").arg(fileTypeLabel(format, s), extensionOf(format));
}

// The file's bytes go to `path` whole or not at all. An empty result means written; otherwise
// it is why not. Runs on a worker thread: it touches nothing but its arguments.
QString write(const AnalysisRun& run, ReportFormat format, const QString& path, const S& s,
              const QString& appVersion, const FlightControllerSettings& flightController,
              const DisplayUnits& units)
{
    switch (format) {
    case ReportFormat::csv:
        return saveUtf8File(s, path, run.toCsv());
    case ReportFormat::stepsCsv:
        return saveUtf8File(s, path,
                            stepsCsv(s, run, SteadySteps::of(run.samples()), appVersion, units));
    case ReportFormat::pdf:
        try {
            // The analysis and the charts are worked out here, on the worker thread, and just for
            // the PDF; the CSV formats do without them.
            const RunAnalysis analysis = RunAnalysis::of(run);
            ReportPdf::build(analysis, chartsInUnits(s, units, reportChartsFor(s, run, analysis)),
                             run, s, path, flightController, units);
            return {};
        } catch (const ReportPdfException& error) {
            // Turned into text here, so a PDF that fails looks to the caller just like a CSV that
            // fails.
            return error.message();
        }
    }
    Q_UNREACHABLE();
}

// The arguments are taken by value because the caller's may be gone once the coroutine is
// suspended. `s` stays a reference and has to outlive the write.
QCoro::Task<QString> writeAway(StoredRun run, ReportFormat format, QString path, const S& s,
                               FlightControllerSettings flightController, DisplayUnits units)
{
    // The job owns the run and the path. The version label is read while the lambda is made, on
    // the calling thread, and not by the worker.
    QFuture<QString> writing =
        QtConcurrent::run([run = std::move(run), format, path = std::move(path), &s,
                           version = AppBuild::versionLabel(), flightController, units] {
            return write(*run, format, path, s, version, flightController, units);
        });
    const QString error = co_await writing;
    co_return error;
}

} // namespace

QCoro::Task<ExportOutcome> ReportExport::save(QWidget* parent, StoredRun run, QString baseName,
                                              std::optional<QString> reportsFolder,
                                              ReportFormat format, const S& s)
{
    const std::optional<QString> chosen = m_dialogs.saveFileName(
        parent, fileTypeLabel(format, s), suggestedName(baseName, format), fileTypeOf(format, s));
    // Closing the dialog is an outcome of its own, so that it is not reported as an error.
    if (!chosen)
        co_return ExportOutcome::cancelledByOperator();

    QString path = *chosen;
    // A bare name means the dialog knew no folder: the reports folder is the one we have.
    if (QFileInfo(path).isRelative()) {
        // Without a folder the bare name would be resolved against the process's working
        // directory, so the export stops instead.
        if (!reportsFolder)
            co_return ExportOutcome::failure(noStorageText(s));
        path = QDir(*reportsFolder).filePath(path);
    }
    // The run is moved because it is not needed again; the path is copied because the outcome
    // still has to name it.
    const QString error =
        co_await writeAway(std::move(run), format, path, s, m_flightController, m_units);
    if (!error.isEmpty())
        co_return ExportOutcome::failure(error);
    co_return ExportOutcome::savedTo(path);
}

QCoro::Task<ExportOutcome> ReportExport::share(StoredRun run, QString baseName, const S& s)
{
    const QString folder = m_share.folder();
    // mkpath() also makes missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        co_return ExportOutcome::failure(folderNotCreatedText(s, folder));
    const QString path = QDir(folder).filePath(baseName + QStringLiteral(".pdf"));
    const QString error =
        co_await writeAway(std::move(run), ReportFormat::pdf, path, s, m_flightController, m_units);
    if (!error.isEmpty())
        co_return ExportOutcome::failure(error);
    // The PDF is complete by now and stays where it is, so this outcome carries its path instead
    // of an error text.
    if (!m_share.hand(path))
        co_return ExportOutcome::notHandedOver(path);
    co_return ExportOutcome::savedTo(path);
}

} // namespace corvane
