#pragma once

#include "domain/analysis_run.h"
#include "domain/run_analysis.h"
#include "l10n/s.h"
#include "ui/charts/report_charts.h"

#include <vector>

#include <QString>

namespace corvane {

// The PDF report of one run: title block, key facts, findings, its settled steps (when it has
// any), settings, statistics of every recorded column and the run's charts as vector drawings,
// on A4 pages with a running head and page numbers, in the catalogue's language.
class ReportPdf {
public:
    // Writes the report to `path`, whole or not at all. A function of its arguments alone: the
    // only shared state is the two fonts, registered once per process, so an exporter can run
    // it away from the event loop. Needs a QGuiApplication for the fonts. Throws
    // ReportPdfException when a font does not load or the file cannot be written.
    static void build(const RunAnalysis& analysis, const std::vector<ReportChart>& charts,
                      const AnalysisRun& run, const S& s, const QString& path);
};

} // namespace corvane
