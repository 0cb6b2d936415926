#pragma once

#include "domain/analysis_run.h"
#include "domain/flight_controller_settings.h"
#include "export_targets.h"
#include "report_output.h"

#include <QString>
#include <QStringList>

namespace corvane::cli {

// Each command returns the process exit code: 0 done, 1 a file could not be read or written,
// 2 bad usage (REPORT unknown or ambiguous: one line naming it and the candidates).
//
// REPORT is a file path, or an unambiguous start of a stored report's base name.

// The stored runs, newest first.
int listReports(const QString& reportsFolder, const ReportOutput& output);
// One run's facts, figures, settings and profile.
int showReport(const QString& reportsFolder, const QString& report, const ReportOutput& output);

// Writes the PDF and/or CSV of a stored run, each whole or not at all.
int exportReport(const QString& reportsFolder, const QString& report, const ExportTargets& targets,
                 const ReportOutput& output);
// Two to six runs, the first the baseline: figure by figure with every value, the signed
// difference and the verdict; the settings that differ.
int compareReports(const QString& reportsFolder, const QStringList& reports,
                   const ReportOutput& output);

// The settled steps of one run and the fits over them (see steps_view.h); with a `csvPath`,
// also the steps CSV written there, whole or not at all. In JSON the line saying it was
// written goes to `err`, so that `out` holds the one object.
int stepsReport(const QString& reportsFolder, const QString& report, const QString& csvPath,
                const ReportOutput& output);

// Where `tune` writes the flight controller's files; an empty path is no file.
struct TuneFiles {
    QString ardupilotPath;
    QString px4Path;
};

// What one run's settled steps tell a flight controller (see tune_view.h), and the files
// asked for, each whole or not at all. A run whose steps do not cover the spin range says
// which end lacks and gives 1, writing nothing.
int tuneReport(const QString& reportsFolder, const QString& report,
               const FlightControllerSettings& settings, const TuneFiles& files,
               const ReportOutput& output);

// The figures of one run: text lines, or one JSON object whose figures carry key, value,
// unit and text. `run` prints this at its end.
void writeRunFigures(const AnalysisRun& run, const ReportOutput& output);
// Writes the PDF and/or CSV of a run held in memory. Exit code as above.
int exportRun(const AnalysisRun& run, const ExportTargets& targets, const ReportOutput& output);

} // namespace corvane::cli
