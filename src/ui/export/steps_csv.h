#pragma once

#include "domain/analysis_run.h"
#include "domain/display_units.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"

#include <QString>

namespace corvane {

// The settled steps of one run as a table that travels: header lines beginning with "#"
// saying what produced it (the program and its settings, the start, the test, the profile
// with its KV, propeller and cells, the bench, the app's version, how the run ended and
// why, the air and what the coefficients were computed with), then a row of column names
// with their units and one row per step, its normalised thrust, Ct and FM last. Commas between
// fields, a point before decimals, an empty field for a value the step lacks; the words in
// the catalogue's language. Thrust, temperatures and efficiency are written in `units`, which
// the column names say. Write it with saveUtf8File for the byte-order mark.
QString stepsCsv(const S& s, const AnalysisRun& run, const SteadySteps& steps,
                 const QString& appVersion, const DisplayUnits& units = {});

} // namespace corvane
