#pragma once

#include "domain/analysis_run.h"
#include "domain/metric_series.h"
#include "domain/motor_profile.h"
#include "s.h"

#include <QString>

namespace corvane {

// The run's profile name, or the catalogue's wording for a run without one.
QString deviceLabel(const S& s, const AnalysisRun& run);

QString seriesLabel(const S& s, MetricSeries series);

// How the run ended: "Ran to its end", "Stopped before its end" or "Recovered after an
// interruption".
QString runStatusText(const S& s, const AnalysisRun& run);

// A profile in one line, its words in the catalogue's language: "2300 KV · 5×4.5 3-blade · 6S".
QString profileSummary(const S& s, const MotorProfile& profile);

} // namespace corvane
