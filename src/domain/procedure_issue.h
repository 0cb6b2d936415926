#pragma once

#include "procedure_param.h"

#include <optional>

#include <QString>

namespace corvane {

// One reason why a set of parameter values may not be run.
struct ProcedureIssue {
    static inline const QString minAboveMax = QStringLiteral("min_above_max");
    static inline const QString stepTooLarge = QStringLiteral("step_too_large");
    static inline const QString checkField = QStringLiteral("check_field");

    QString code;
    std::optional<ProcedureParam> param; // only for checkField

    bool operator==(const ProcedureIssue&) const = default;
};

} // namespace corvane
