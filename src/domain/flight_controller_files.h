#pragma once

#include "flight_controller_tune.h"

#include <QString>

namespace corvane {

// The texts a flight controller loads, one parameter a line with a line feed after each; empty
// when the tune has no fit.
//
// ArduPilot's parameter file: `NAME,VALUE` for MOT_THST_EXPO, MOT_SPIN_MIN, MOT_SPIN_MAX,
// MOT_PWM_MIN, MOT_PWM_MAX, and MOT_THST_HOVER when known. MOT_SPIN_MIN is the one fitted
// inside, the operator's; the suggestion stays a suggestion.
QString ardupilotParamText(const FlightControllerTune& tune);
// PX4's shell commands: `param set THR_MDL_FAC VALUE`; empty without the factor.
QString px4CommandText(const FlightControllerTune& tune);

} // namespace corvane
