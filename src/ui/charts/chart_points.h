#pragma once

#include "domain/analysis_run.h"
#include "domain/metric_series.h"

#include <optional>
#include <vector>

#include <QPointF>

namespace corvane {

using XyPoints = std::vector<QPointF>;

// The (x, y) points charts draw from a run's columns, in sample order. An index where either
// entry is absent, or lies past the end of its column, gives no point.

// (time, value) of one series.
XyPoints timePointsOf(const AnalysisRun& run, MetricSeries series);
// (one series, another): (throttle, thrust), (power, thrust), (current, voltage).
XyPoints seriesPointsOf(const AnalysisRun& run, MetricSeries x, MetricSeries y);
// (throttle, thrust / power) wherever power is above 0. A thrust of 0 is kept: the chart
// shows where the propeller gave nothing, which the efficiency figures leave out.
XyPoints efficiencyPointsOf(const AnalysisRun& run);
// (thrust, thrust / power) wherever power is above 0: what each gram costs as the load grows.
XyPoints efficiencyByThrustPointsOf(const AnalysisRun& run);
// (voltage × throttle / 100, rpm) wherever throttle and rpm are above 0: the effective motor
// voltage the KV figure is fitted to.
XyPoints motorVoltagePointsOf(const AnalysisRun& run);

} // namespace corvane
