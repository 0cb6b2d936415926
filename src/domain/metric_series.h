#pragma once

#include "analyze_mode.h"
#include "display_units.h"
#include "unit.h"

#include <array>
#include <optional>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace corvane {

class AnalysisRun;
struct RunSamples;

// The eight quantities a run records, in the order every list of them uses.
enum class MetricSeries { throttle, voltage, current, power, rpm, thrust, escTemp, motorTemp };

inline constexpr std::array<MetricSeries, 8> allMetricSeries{
    MetricSeries::throttle, MetricSeries::voltage, MetricSeries::current, MetricSeries::power,
    MetricSeries::rpm,      MetricSeries::thrust,  MetricSeries::escTemp, MetricSeries::motorTemp};

// What every chart, table and readout needs to know about one series. The colour is a
// plain 0xRRGGBB value so the domain stays free of widgets.
struct MetricSeriesAttributes {
    QString axisName; // English; axis titles read "<axis name> (<unit>)"
    Unit unit;
    quint32 color;
    int decimals;
    double noise; // typical reading noise: the smoother's noise; four times it is the
                  // smallest span a value axis of this series shows
    std::optional<double> warnAbove; // readings above it are highlighted
};

const MetricSeriesAttributes& attributesOf(MetricSeries series);

// The series' reading in sample `index`; absent where the sample lacks it or a short column
// ends before it.
std::optional<double> valueAt(MetricSeries series, const RunSamples& samples, size_t index);

// The series' column of the run, one entry per sample (the count of timestamps); an entry
// missing from a short column is absent.
std::vector<std::optional<double>> valuesOf(MetricSeries series, const AnalysisRun& run);

// Fixed decimals by size, no unit: "—" for none; no decimals from 1000 on; one from 100 on
// (none for a series without decimals); the series' own below 100.
QString format(MetricSeries series, std::optional<double> value);
// The same reading in the chosen units: a thrust at the resolution its grams would show
// ("1625" g reads "1.625" kgf), a temperature sized as it is shown.
QString format(MetricSeries series, std::optional<double> value, const DisplayUnits& units);
// A difference of two readings (a spread, a change) in the chosen units, at the resolution
// of the stored value: a temperature's converts without the offset.
QString formatDifference(MetricSeries series, std::optional<double> value,
                         const DisplayUnits& units);

// Whether the quantity can read below zero at all: a temperature can, a speed or a thrust
// cannot (a load cell's noise around zero aside).
bool canBeNegative(MetricSeries series);

// The series a program's live chart starts with.
std::vector<MetricSeries> focusOf(AnalyzeMode mode);

} // namespace corvane
