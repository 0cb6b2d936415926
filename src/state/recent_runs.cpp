/*
 * Orders runs by position, the back being newest; a run used again moves there instead of
 * appearing twice.
 */
#include "recent_runs.h"

#include <algorithm>

namespace corvane {

void RecentRuns::use(std::shared_ptr<const AnalysisRun> run)
{
    forget(run.get());
    m_runs.push_back(std::move(run));
    // With a capacity of 4, a fifth run erases the first.
    if (m_runs.size() > m_capacity)
        m_runs.erase(m_runs.begin(), m_runs.end() - std::ptrdiff_t(m_capacity));
}

void RecentRuns::forget(const AnalysisRun* run)
{
    std::erase_if(m_runs, [run](const std::shared_ptr<const AnalysisRun>& held) {
        return held.get() == run;
    });
}

} // namespace corvane
