#pragma once

#include "domain/analysis_run.h"
#include "domain/flight_controller_settings.h"
#include "domain/run_analysis.h"
#include "l10n/s.h"
#include "ui/charts/report_charts.h"

#include <vector>

#include <QString>

namespace corvane {

// The PDF report of one run: title block, key facts, findings, its settled steps (when it has
// any) and what they tell a flight controller, settings, statistics of every recorded column and
// the run's charts as vector drawings, on A4 pages with a running head and page numbers, in the
// catalogue's language.
class ReportPdf {
public:
    // Writes the report to `path`, whole or not at all. A function of its arguments alone: the
    // only shared state is the two fonts, registered once per process, so an exporter can run
    // it away from the event loop. Needs a QGuiApplication for the fonts. Throws
    // ReportPdfException when a font does not load or the file cannot be written.
    // A run that holds a thrust curve gets "For the flight controller" for `flightController`:
    // the controllers' defaults and no aircraft unless given.
    // Thrust and temperatures read in `units`; `charts` come in them already.
    static void build(const RunAnalysis& analysis, const std::vector<ReportChart>& charts,
                      const AnalysisRun& run, const S& s, const QString& path,
                      const FlightControllerSettings& flightController = {},
                      const DisplayUnits& units = {});
};

} // namespace corvane
