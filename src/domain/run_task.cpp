/*
 * Settles a run's status once, when derive builds the task, and turns that stored status with the
 * elapsed and expected seconds into a progress fraction on request.
 */
#include "run_task.h"

#include <algorithm>

namespace corvane {

RunTask::RunTask(AnalyzeMode mode, RunTaskStatus status, double elapsedSeconds, qint64 sampleCount,
                 std::optional<double> expectedSeconds)
    : m_mode(mode), m_status(status), m_elapsedSeconds(elapsedSeconds), m_sampleCount(sampleCount),
      m_expectedSeconds(expectedSeconds)
{
}

RunTask RunTask::derive(AnalyzeMode mode, std::optional<RunTaskStatus> endStatus,
                        double elapsedSeconds, qint64 sampleCount,
                        std::optional<double> expectedSeconds)
{
    RunTaskStatus status = RunTaskStatus::running;
    // A recorded end wins over the clock: a run stopped at 130 s of a 120 s plan is stopped, not
    // overrun.
    if (endStatus)
        status = *endStatus;
    else if (expectedSeconds && elapsedSeconds > *expectedSeconds)
        status = RunTaskStatus::overrun;
    return RunTask(mode, status, elapsedSeconds, sampleCount, expectedSeconds);
}

std::optional<double> RunTask::fraction() const
{
    std::optional<double> progress;
    // A length of zero counts as unknown, since it can't be divided by; 30 s of 120 s gives 0.25.
    if (m_expectedSeconds && *m_expectedSeconds > 0)
        progress = std::clamp(m_elapsedSeconds / *m_expectedSeconds, 0.0, 1.0);
    switch (m_status) {
    case RunTaskStatus::running:
    case RunTaskStatus::overrun:
        return progress;
    case RunTaskStatus::finished:
        return 1.0;
    case RunTaskStatus::stopped:
        return progress.value_or(0.0);
    }
    return progress;
}

} // namespace corvane
