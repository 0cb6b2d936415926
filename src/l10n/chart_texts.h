#pragma once

#include "domain/display_units.h"
#include "domain/metric_series.h"
#include "s.h"

#include <QString>

namespace corvane {

// The fixed texts of the report and comparison charts.
enum class ChartText {
    timeAxis,
    temperatureAxis,
    temperaturesTitle,
    temperaturesNote,
    thrustVsPowerTitle,
    thrustVsPowerNote,
    efficiencyTitle,
    efficiencyNote,
    efficiencyAxis,
    kvTitle,
    kvNote,
    motorVoltageAxis,
    resistanceTitle,
    resistanceNote,
    sagNote,
    measured,
    fittedLine,
    thrustResponse,
    speedResponse,
    commandedThrottle,
    thrustOverTheRun,
    packVoltage,
    powerDrawn,
    efficiencyByThrustTitle,
    efficiencyByThrustNote,
    stepMeans,
};

QString chartText(const S& s, ChartText text);

// The series' unit in the catalogue's language: "V" reads "В" in Russian.
QString seriesUnit(const S& s, MetricSeries series);
// The unit the series is shown in under the chosen units: "kgf" for thrust in kilogram-force.
QString seriesUnit(const S& s, const DisplayUnits& units, MetricSeries series);
// "Thrust (g)"
QString seriesAxisTitle(const S& s, MetricSeries series);
// "Thrust (kgf)"
QString seriesAxisTitle(const S& s, const DisplayUnits& units, MetricSeries series);
// "Thrust over time"
QString seriesOverTimeTitle(const S& s, MetricSeries series);
// "Thrust vs throttle"
QString seriesVersusThrottleTitle(const S& s, MetricSeries series);

} // namespace corvane
