/*
 * Maps each issue code to a fixed text name, which is a stored form and so must stay as it is.
 */
#include "procedure_issue.h"

namespace corvane {

QString ProcedureIssue::codeName(Code code)
{
    switch (code) {
    case Code::minAboveMax:
        return QStringLiteral("min_above_max");
    case Code::stepTooLarge:
        return QStringLiteral("step_too_large");
    case Code::checkField:
        return QStringLiteral("check_field");
    }
    Q_UNREACHABLE();
}

} // namespace corvane
