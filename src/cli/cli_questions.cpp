#include "cli_questions.h"

namespace corvane::cli {

QCoro::Task<SilenceAnswer> CliQuestions::benchWentSilent()
{
    co_return SilenceAnswer::keepWaiting;
}

QCoro::Task<bool> CliQuestions::confirmForceArm()
{
    co_return false;
}

QCoro::Task<LeaveAnswer> CliQuestions::confirmLeaving(LeaveRisk)
{
    // Nobody to ask: the safe way out.
    co_return LeaveAnswer::disarmAndLeave;
}

} // namespace corvane::cli
