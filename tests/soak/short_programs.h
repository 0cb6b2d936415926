#pragma once

#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "soak_random.h"

namespace corvane::soak {

// Parameters for a program of each kind short enough that many runs fit into an hour:
// a few seconds to half a minute, drawn at random inside each parameter's range.
class ShortPrograms {
public:
    static ParamValues draw(AnalyzeMode mode, SoakRandom& random);
    // The plan's length in milliseconds (0 for a manual session).
    static qint64 planMs(AnalyzeMode mode, const ParamValues& params);
};

} // namespace corvane::soak
