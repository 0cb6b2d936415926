#pragma once

#include "procedure_param.h"

#include <optional>

#include <QString>

namespace corvane {

// One reason why a set of parameter values may not be run.
struct ProcedureIssue {
    enum class Code { minAboveMax, stepTooLarge, checkField };
    static constexpr Code minAboveMax = Code::minAboveMax;
    static constexpr Code stepTooLarge = Code::stepTooLarge;
    static constexpr Code checkField = Code::checkField;

    // The stored name: "min_above_max", "step_too_large", "check_field".
    static QString codeName(Code code);

    Code code = Code::checkField;
    std::optional<ProcedureParam> param; // only for checkField

    bool operator==(const ProcedureIssue&) const = default;
};

} // namespace corvane
