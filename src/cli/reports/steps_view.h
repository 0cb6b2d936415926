#pragma once

#include "domain/json.h"
#include "domain/propeller_coefficients.h"
#include "domain/steady_steps.h"
#include "report_output.h"

namespace corvane::cli {

// {"steps": [{"throttle", "start", "end", "readings": {NAME: {"mean", "std", "n"}},
// "efficiency", "normalisedThrust", "ct", "fm"}], "irFit": {...} | null, "kvFit": {...} |
// null, "airDensity", "standardAir", "meanCt"}; NAME is the report file's column name, every
// reading present with a null mean and n 0 when no sample held it, and each fit holds
// "slope", "intercept", "rSquared", "count" and "halfWidth95". A value a step lacks is null.
Json stepsJson(const SteadySteps& steps, const PropellerCoefficients& coefficients);

// The steps as that JSON, or as a table (throttle, the step's times and n, each reading any
// step holds as mean ± std, the normalised thrust, Ct and FM when any step has them)
// followed by what the coefficients were computed with and the two fits.
void writeSteps(const ReportOutput& output, const SteadySteps& steps,
                const PropellerCoefficients& coefficients);

} // namespace corvane::cli
