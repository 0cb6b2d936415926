#pragma once

#include "analysis_run.h"
#include "efficiency_point.h"
#include "linear_fit.h"
#include "run_figure.h"

#include <optional>
#include <vector>

namespace corvane {

// The figures one recorded run yields, computed afresh from the record by the recipe of its
// kind of program. Missing data never fails a recipe: it gives "—" figures with a note
// saying what was needed, or leaves an optional figure out.
struct RunAnalysis {
    std::optional<RunFigure> headline{};
    std::vector<RunFigure> figures{};
    // The straight line behind the KV and internal-resistance results; their charts draw it.
    std::optional<LinearFit> fit{};

    static RunAnalysis of(const AnalysisRun& run);

    // The headline, when there is one, then the further figures.
    std::vector<RunFigure> allFigures() const;
};

} // namespace corvane
