#pragma once

#include "domain/analysis_run.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace corvane {

// The samples of the runs opened last, held so that going back to one of them reads no file:
// at most `capacity` runs, the one used longest ago making room for a new one.
class RecentRuns {
public:
    static constexpr size_t defaultCapacity = 4;

    explicit RecentRuns(size_t capacity = defaultCapacity) : m_capacity(capacity) {}

    // The run becomes the most recent one.
    void use(std::shared_ptr<const AnalysisRun> run);
    void forget(const AnalysisRun* run);
    void clear() { m_runs.clear(); }
    size_t size() const { return m_runs.size(); }

private:
    size_t m_capacity;
    // The most recent last.
    std::vector<std::shared_ptr<const AnalysisRun>> m_runs;
};

} // namespace corvane
