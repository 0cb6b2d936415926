/*
 * Turns a recorded run into figures by handing its samples to the recipe chosen by the run's mode,
 * and flattens the outcome into one list with the headline in front.
 */
#include "run_analysis.h"

#include "figure_recipes.h"

namespace corvane {

RunAnalysis RunAnalysis::of(const AnalysisRun& run)
{
    const RunSamples& samples = run.samples();
    switch (run.mode()) {
    case AnalyzeMode::kv:
        return kvFigures(samples);
    case AnalyzeMode::ir:
        return batteryResistanceFigures(samples);
    case AnalyzeMode::efficiency:
        return efficiencyFigures(samples);
    case AnalyzeMode::step:
        return stepResponseFigures(samples);
    case AnalyzeMode::endurance:
        return enduranceFigures(samples);
    case AnalyzeMode::thermal:
        return thermalFigures(samples);
    case AnalyzeMode::sweep:
    case AnalyzeMode::mapping:
        return thrustCurveFigures(samples);
    case AnalyzeMode::manual:
        return manualSessionFigures(samples);
    }
    // Reached only if the mode holds a value that none of the cases names; such a run is read as a
    // manual session.
    return manualSessionFigures(samples);
}

std::vector<RunFigure> RunAnalysis::allFigures() const
{
    std::vector<RunFigure> all;
    all.reserve(figures.size() + 1);
    if (headline)
        all.push_back(*headline);
    all.insert(all.end(), figures.begin(), figures.end());
    return all;
}

} // namespace corvane
