#pragma once

#include "chart_points.h"
#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/linear_fit.h"
#include "domain/run_analysis.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

namespace corvane {

// One line of an x-y chart.
struct XySeries {
    QString name; // legend and tooltip text
    QColor color;
    XyPoints points;
    int decimals = 0; // tooltip decimals
};

// A settled step on a chart: its means, and the sample standard deviation of its y reading,
// drawn as a bar of ±1 std (none without a spread).
struct StepMarker {
    QPointF mean;
    std::optional<double> spread;

    bool operator==(const StepMarker&) const = default;
};

// What one axis of a chart measures: the unit and decimals its readings print with in the
// tooltip (a series' own decimals win for y), and whether the quantity can go below zero at all.
struct ChartQuantity {
    QString unit;
    int decimals = 1;
    bool neverNegative = false; // the axis then stays at zero or above while the data does
    Unit stored = Unit::none;   // the unit of the points, which the chosen units may convert
};

// One chart of one run, or of two runs side by side, as plain data: the screens and the PDF
// draw it each in their own way.
struct ReportChart {
    QString title;
    std::optional<QString> note; // shown under the title
    std::vector<XySeries> series;
    QString xAxis;
    QString yAxis;
    std::optional<LinearFit> fit; // drawn as a straight line across the x range
    bool sortByX = false;         // join the points in order of x, not in sample order
    double minSpan = 0;           // smallest span of the value axis; 0 leaves the default
    ChartQuantity x;
    ChartQuantity y;
    // Drawn over the lines in the colour of the first series: only the report page shows them.
    std::vector<StepMarker> markers;
};

// One chart recipe for comparing two runs: everything but the runs' points.
struct ReportTrace {
    QString title;
    std::optional<QString> note;
    QString xAxis;
    QString yAxis;
    QColor color; // the second run's line; the first is grey
    std::function<XyPoints(const AnalysisRun&)> pointsOf;
    int decimals = 0;
    bool sortByX = false;
    double minSpan = 0;
    ChartQuantity x;
    ChartQuantity y;

    // The trace's chart with `series` on it, one line per compared run.
    ReportChart chartWith(std::vector<XySeries> series) &&;
};

// The charts of one run, in the order its program shows them. A chart is there even when its
// series have no points; the view then says the bench did not report them.
std::vector<ReportChart> reportChartsFor(const S& s, const AnalysisRun& run,
                                         const RunAnalysis& analysis);

// The report page's charts: those above, each plotting a reading against another with the
// settled steps' means over its raw line, and for the runs that measure thrust across the
// throttle (sweep, mapping, efficiency) the efficiency against thrust after them.
std::vector<ReportChart> reportPageChartsFor(const S& s, const AnalysisRun& run,
                                             const RunAnalysis& analysis, const SteadySteps& steps);

// The traces that compare two runs of `mode`, in the order they are shown.
std::vector<ReportTrace> comparisonTracesFor(const S& s, AnalyzeMode mode);
// One chart per trace of `run`'s program: `run` in grey, then `other` in the trace's colour.
std::vector<ReportChart> comparisonChartsFor(const S& s, const AnalysisRun& run,
                                             const AnalysisRun& other);
// `run`'s legend text beside `other`: the start stamp when both ran on the same profile,
// else the profile and the start date.
QString comparisonLabelOf(const S& s, const AnalysisRun& run, const AnalysisRun& other);

// The grey of the first run's line on a comparison chart.
inline const QColor comparisonBaseColor{0x8B949E};

} // namespace corvane
