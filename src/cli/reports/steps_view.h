#pragma once

#include "domain/json.h"
#include "domain/steady_steps.h"
#include "report_output.h"

namespace corvane::cli {

// {"steps": [{"throttle", "start", "end", "readings": {NAME: {"mean", "std", "n"}},
// "efficiency"}], "irFit": {...} | null, "kvFit": {...} | null}; NAME is the report file's
// column name, every reading present with a null mean and n 0 when no sample held it, and
// each fit holds "slope", "intercept", "rSquared", "count" and "halfWidth95".
Json stepsJson(const SteadySteps& steps);

// The steps as that JSON, or as a table (throttle, the step's times and n, each reading any
// step holds as mean ± std) followed by the two fits.
void writeSteps(const ReportOutput& output, const SteadySteps& steps);

} // namespace corvane::cli
