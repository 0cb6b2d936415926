#pragma once

#include "domain/flight_controller_tune.h"
#include "domain/json.h"
#include "report_output.h"

namespace corvane::cli {

// What a run tells a flight controller as one JSON object: the ArduPilot parameters, the
// expo's spread, the suggested spin values, PX4's factor, one motor at hover (null without
// it) and the thrust-to-weight; a value that cannot be computed is null.
Json tuneJson(const FlightControllerTune& tune);

// The same as text, or as JSON; a tune without a fit is the caller's to report.
void writeTune(const ReportOutput& output, const FlightControllerTune& tune);

} // namespace corvane::cli
