#pragma once

#include "domain/steady_steps.h"
#include "domain/step_comparison.h"
#include "domain/step_fit_check.h"
#include "s.h"

#include <QString>

namespace corvane {

// The fixed texts of the settled steps wherever they are shown: the report's table, the
// command line and the steps CSV.
enum class StepText {
    settledSteps,
    settledSamples,
    efficiency,
    efficiencyUnit,
    stepStart,
    stepEnd,
    noSteps,
    resistanceFit,
    kvFit,
    csvTitle,
    program,
    settings,
    appVersion,
    endReason,
    settledNote,
    sameThrottle,
    sameThrottleNote,
    throttle,
    reading,
    change,
    verdict,
    withinNoise,
    better,
    worse,
};

QString stepText(const S& s, StepText text);
// "n", the head of a table's column of settled samples.
QString stepCountHeader();

// Column names of the steps CSV, with the unit: "Thrust mean (g)", "Thrust std (g)";
// "Thrust n" counts the samples that hold the reading.
QString stepMeanColumn(const S& s, MetricSeries series);
QString stepStdColumn(const S& s, MetricSeries series);
// The same in the chosen units: "Thrust mean (N)".
QString stepMeanColumn(const S& s, const DisplayUnits& units, MetricSeries series);
QString stepStdColumn(const S& s, const DisplayUnits& units, MetricSeries series);
QString stepCountColumn(const S& s, MetricSeries series);

// One reading of a step as a table shows it: "12.3 ± 0.4"; "12.3 ± 0.4 (n 15)" when fewer
// than the step's `settledCount` samples hold it; "12.3 (n 1)" without a spread; "—" when
// no sample holds it.
QString stepReadingText(StepReading reading, const ReadingStats& stats, int settledCount);
QString stepReadingText(StepReading reading, const ReadingStats& stats, int settledCount,
                        const DisplayUnits& units);
// A step's efficiency in g/W, "—" without one.
QString stepEfficiencyText(const std::optional<double>& efficiency);
// In the chosen thrust unit per watt.
QString stepEfficiencyText(const std::optional<double>& efficiency, const DisplayUnits& units);
// The unit of efficiency, "g/W"; "N/W" with thrust in newtons.
QString efficiencyUnitText(const S& s, const DisplayUnits& units);
// "Efficiency (g/W)", the head of an efficiency column or axis in the chosen units.
QString efficiencyTitle(const S& s, const DisplayUnits& units);

// A figure read from the fit over the steps: "21.7 ± 0.4 mΩ (95 %, 5 steps)", the value and
// its half-width with `decimals` decimals.
QString fitEstimateText(const S& s, const FitEstimate& estimate, int decimals, const QString& unit);

// A shared step's verdict: "within noise", "better", "worse".
QString stepVerdictText(const S& s, StepVerdict verdict);
// Beside a figure whose change is smaller than its steps' noise: "Within the steps' noise of
// ±3.4 g."
QString figureWithinNoiseText(const S& s, const QString& noise);

// The fit an IR or KV run measures, as it stands beside the figure: "Internal resistance over
// the steps: 21.7 ± 0.4 mΩ (95 %, 5 steps)".
QString stepFitText(const S& s, AnalyzeMode mode, const FitEstimate& estimate);
// Said when the figure read from single samples lies outside the fit's interval.
QString stepFitDisagreesText(const S& s);
// "−0.8 % against the profile's 1900 KV"
QString kvAgainstProfileText(const S& s, double percent, qint64 profileKv);
// The warning of a KV run whose motor turned against a load.
QString motorLoadedText(const S& s);

} // namespace corvane
