#pragma once

#include "analyze_mode.h"
#include "param_values.h"
#include "procedure_issue.h"
#include "procedure_param.h"
#include "throttle_schedule.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// One entry of the program catalogue: a kind of program and its adjustable parameters.
struct ProcedureSpec {
    AnalyzeMode mode;
    QString name;
    QString summary;     // English; screens show the catalogue's texts
    QString description; // English; screens show the catalogue's texts
    std::vector<ProcedureParam> params;

    // The catalogue entry of a kind; every kind has one.
    static const ProcedureSpec& of(AnalyzeMode mode);

    // Each parameter's default, in parameter order.
    ParamValues defaults() const;
    // Issues that involve more than one of "minThrottle", "maxThrottle" and "step".
    std::vector<ProcedureIssue> crossIssues(const ParamValues& values) const;
    ThrottleSchedule schedule(const ParamValues& values) const;
    // The plan's length in seconds, or none when it is not above zero.
    std::optional<double> estimateSeconds(const ParamValues& values) const;
    // The plan's steady points when there is more than one.
    std::optional<int> pointCount(const ParamValues& values) const;
};

} // namespace corvane
