/*
 * Completes each question at once with a fixed answer, so a run never stops for keyboard input.
 */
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

QCoro::Task<bool> CliQuestions::confirmLeaving(LeaveRisk)
{
    co_return true;
}

} // namespace corvane::cli
