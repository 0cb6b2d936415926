#pragma once

#include "figure_delta.h"
#include "run_figure.h"

#include <vector>

namespace corvane {

// One figure of several runs, each compared run against the first, the baseline: entry i is
// run i + 1's delta, and every entry's `a` side is the baseline's.
struct FigureAcrossRuns {
    std::vector<FigureDelta> againstBaseline;

    bool operator==(const FigureAcrossRuns&) const = default;
};

// The figures of two or more runs, given as each run's analysed figures in the runs' order:
// the baseline's in its order, then those the baseline lacks in the order the other runs
// first give them. A run without a figure reads "—" in it.
std::vector<FigureAcrossRuns> figuresAcrossRuns(const std::vector<std::vector<RunFigure>>& runs);

} // namespace corvane
