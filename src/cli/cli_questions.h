#pragma once

#include "state/operator_questions.h"

namespace corvane::cli {

// The command line's answers, given as its options decide them: it never forces an arm,
// keeps waiting on a silent bench (each command's own deadline then decides the run), and
// leaves when it is done, having stood the motor down itself.
class CliQuestions : public OperatorQuestions {
public:
    QCoro::Task<SilenceAnswer> benchWentSilent() override;
    QCoro::Task<bool> confirmForceArm() override;
    QCoro::Task<LeaveAnswer> confirmLeaving(LeaveRisk risk) override;
    QCoro::Task<bool> confirmPropellerOff() override;
};

} // namespace corvane::cli
