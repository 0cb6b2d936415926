#pragma once

#include "domain/analysis_run.h"
#include "domain/metric_series.h"
#include "s.h"

#include <QString>

namespace corvane {

// The run's profile name, or the catalogue's wording for a run without one.
QString deviceLabel(const S& s, const AnalysisRun& run);

QString seriesLabel(const S& s, MetricSeries series);

} // namespace corvane
