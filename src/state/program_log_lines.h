#pragma once

#include "domain/analyze_mode.h"
#include "domain/limit_code.h"
#include "domain/param_values.h"
#include "domain/run_end.h"
#include "domain/throttle_segment.h"

#include <optional>

#include <QString>

namespace corvane {

// The session log's sentences about a program, in the log's own language (English, as the
// log is exported): what a reader of the log needs to follow a run without its report.
struct ProgramLogLines {
    // "Program thrust_curve started: maxThrottle 80, dwell 2.0."
    static QString started(AnalyzeMode mode, const ParamValues& params);
    // "Step 2 of 7: throttle 30.0 % for 5.0 s." or, for a ramp,
    // "Step 1 of 7: throttle from 0.0 % to 30.0 % over 3.0 s."
    static QString step(int index, int count, const ThrottleSegment& segment);
    static QString paused();
    static QString resumed();
    static QString ended(RunEnd end, const std::optional<LimitCode>& code);
    static QString saved(const QString& fileName);
};

} // namespace corvane
