#pragma once

#include "domain/figure_delta.h"
#include "domain/run_comparison.h"
#include "domain/setting_delta.h"

#include <chrono>
#include <vector>

namespace corvane {

// Everything the compare page shows of one arrangement of a pair, worked out once: the
// comparison itself recomputes every answer (each figure list analyses both runs again), so
// the page asks it each question a single time per build and reads the answers from here.
struct ComparisonFacts {
    std::vector<FigureDelta> figures;
    std::vector<SettingDelta> settings;
    std::vector<SettingDelta> changedSettings;
    int better = 0;
    int worse = 0;
    bool sameDevice = false;
    bool sameBench = false;
    std::chrono::microseconds apart{0};

    bool sameSettings() const { return changedSettings.empty(); }

    static ComparisonFacts of(const RunComparison& pair);
};

} // namespace corvane
