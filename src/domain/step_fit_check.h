#pragma once

#include "analysis_run.h"
#include "analyze_mode.h"
#include "run_analysis.h"
#include "steady_steps.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// The facts the fit over the settled steps is checked against: the figure the program read
// from single samples, in the fit's unit (mΩ or RPM/V), and the active profile's KV.
struct StepFitFacts {
    AnalyzeMode mode;
    std::optional<double> describedValue;
    std::optional<qint64> profileKv;
};

// What the fit over the settled steps says beside an IR or KV run's figure. Computed once
// from the steps; the report page and the PDF only render it.
struct StepFitCheck {
    FitEstimate estimate;
    // The figure read from single samples lies further from the fit than the fit's interval.
    bool disagrees = false;
    // KV runs on a profile with a KV: (fit − profile) / profile × 100.
    std::optional<double> againstProfilePercent;
    std::optional<qint64> profileKv;
    // KV runs: the motor turned against a load (a propeller left on, a rubbing bell). Either
    // the fit's intercept lies further from zero than its own 95 % interval allows, or the
    // current grew faster than the speed to the power 1.5 from the lowest step to the top one:
    // an unloaded motor's losses grow about in proportion to its speed, a propeller's torque
    // with its square.
    bool motorLoaded = false;

    // None for other programs, or when the steps give no fit.
    static std::optional<StepFitCheck> of(const StepFitFacts& facts, const SteadySteps& steps);
    // With the facts of a stored run: its headline and its profile's KV.
    static std::optional<StepFitCheck> of(const AnalysisRun& run, const RunAnalysis& analysis,
                                          const SteadySteps& steps);

    bool operator==(const StepFitCheck&) const = default;
};

// The KV fit's intercept lies further from zero than its 95 % interval: t · se(intercept),
// where se(intercept) = se(slope) · √(Σx² / n).
bool kvInterceptIsOff(const SteadySteps& steps);
// The top KV step's mean current exceeds the lowest one's by more than their speeds' ratio
// to the power 1.5.
bool kvCurrentShowsLoad(const SteadySteps& steps);

} // namespace corvane
