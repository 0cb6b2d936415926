/*
 * Sets the fit over the settled steps beside a run's described figure and its profile's KV, and
 * looks for signs that a KV run turned a load. The overload for a stored run only gathers the
 * facts; the other does the checks and gives none without an estimate. Both load tests rest on the
 * steps that kvPointOf accepts.
 */
#include "step_fit_check.h"

#include <cmath>
#include <vector>

namespace corvane {

namespace {

// Between an unloaded motor (current ∝ speed) and a propeller (current ∝ speed²).
constexpr double loadExponent = 1.5;

// The pointers lead into the vector inside `steps`, so they must not outlive it.
std::vector<const SteadyStep*> kvSteps(const SteadySteps& steps)
{
    std::vector<const SteadyStep*> used;
    for (const SteadyStep& step : steps.steps()) {
        if (SteadySteps::kvPointOf(step))
            used.push_back(&step);
    }
    return used;
}

} // namespace

bool kvInterceptIsOff(const SteadySteps& steps)
{
    const std::optional<StepFit>& fit = steps.kvFit();
    if (!fit)
        return false;
    double sumSquares = 0;
    for (const SteadyStep* step : kvSteps(steps)) {
        const double x = SteadySteps::kvPointOf(*step)->first;
        sumSquares += x * x;
    }
    // The slope's half-width is t · se(slope); the intercept's is the same t times
    // se(slope) · √(Σx² / n).
    const double interceptHalfWidth = fit->halfWidth95 * std::sqrt(sumSquares / fit->count);
    return std::abs(fit->intercept) > interceptHalfWidth;
}

bool kvCurrentShowsLoad(const SteadySteps& steps)
{
    const std::vector<const SteadyStep*> used = kvSteps(steps);
    const SteadyStep* lowest = nullptr;
    const SteadyStep* top = nullptr;
    for (const SteadyStep* step : used) {
        // A KV point needs voltage and rpm but no current, so a step can be in the fit and still
        // be of no use here.
        if (!step->reading(StepReading::current).mean)
            continue;
        if (!lowest || step->throttle < lowest->throttle)
            lowest = step;
        if (!top || step->throttle > top->throttle)
            top = step;
    }
    // A single usable throttle leaves both pointers on the same step, with nothing to compare.
    if (!lowest || !top || lowest == top)
        return false;
    const double lowCurrent = *lowest->reading(StepReading::current).mean;
    const double topCurrent = *top->reading(StepReading::current).mean;
    // kvPointOf accepts only steps with an rpm mean above zero, so both means exist and the ratio
    // below has a positive divisor.
    const double lowRpm = *lowest->reading(StepReading::rpm).mean;
    const double topRpm = *top->reading(StepReading::rpm).mean;
    if (!(lowCurrent > 0) || !(topRpm > lowRpm))
        return false;
    // When the speed doubles the limit is 2^1.5 ≈ 2.83: a current going from 1 A to 3 A shows a
    // load, one going to 2.5 A does not.
    return topCurrent / lowCurrent > std::pow(topRpm / lowRpm, loadExponent);
}

std::optional<StepFitCheck> StepFitCheck::of(const StepFitFacts& facts, const SteadySteps& steps)
{
    std::optional<FitEstimate> estimate;
    if (facts.mode == AnalyzeMode::ir)
        estimate = steps.internalResistance();
    else if (facts.mode == AnalyzeMode::kv)
        estimate = steps.kv();
    if (!estimate)
        return std::nullopt;
    StepFitCheck check{*estimate, false, std::nullopt, std::nullopt, false};
    // A fit of 21.7 ± 0.4 mΩ disagrees with a described 22.3 but not with 22.0.
    if (facts.describedValue)
        check.disagrees = std::abs(*facts.describedValue - estimate->value) > estimate->halfWidth95;
    if (facts.mode == AnalyzeMode::kv) {
        if (facts.profileKv && *facts.profileKv > 0) {
            check.profileKv = facts.profileKv;
            // A fit of 930 against a profile of 900 gives about +3.3 %.
            check.againstProfilePercent =
                (estimate->value - double(*facts.profileKv)) / double(*facts.profileKv) * 100;
        }
        // Needs no profile KV; either sign is enough.
        check.motorLoaded = kvInterceptIsOff(steps) || kvCurrentShowsLoad(steps);
    }
    return check;
}

std::optional<StepFitCheck> StepFitCheck::of(const AnalysisRun& run, const RunAnalysis& analysis,
                                             const SteadySteps& steps)
{
    StepFitFacts facts{run.mode(), std::nullopt, std::nullopt};
    // Without a headline the described value stays empty, and `disagrees` stays false.
    if (analysis.headline)
        facts.describedValue = analysis.headline->value;
    if (run.profile())
        facts.profileKv = run.profile()->knownKv();
    return of(facts, steps);
}

} // namespace corvane
