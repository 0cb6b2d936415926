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

// A KV run without --no-propeller is refused before it connects: a run that gets this far
// has the operator's word that the propeller is off.
QCoro::Task<bool> CliQuestions::confirmPropellerOff()
{
    co_return true;
}

} // namespace corvane::cli
