#pragma once

#include "domain/flight_controller_tune.h"
#include "l10n/s.h"
#include "report_charts.h"

#include <optional>

namespace corvane {

// The thrust the motor gives over 0–100 % of the controller's actuator, as measured and as
// the chosen MOT_THST_EXPO linearises it, with the hover point as a line up to its thrust:
// drawn on the report page's card and in the PDF. None without a fit.
std::optional<ReportChart> flightControllerChart(const S& s, const FlightControllerTune& tune);

} // namespace corvane
