#pragma once

#include "figure_delta.h"
#include "run_figure.h"
#include "steady_steps.h"
#include "unit.h"

#include <array>
#include <optional>
#include <vector>

namespace corvane {

// A shared step's change, told from noise: within it when |Δ| ≤ 2 √(s₁²/n₁ + s₂²/n₂).
enum class StepVerdict { withinNoise, better, worse };

// What the two runs compare at one throttle, for each reading: their mean, the spread the
// noise is read from and the samples behind it.
struct StepSide {
    std::optional<double> mean;
    std::optional<double> std;
    int n = 0;

    bool operator==(const StepSide&) const = default;
};

struct StepChange {
    StepSide a;
    StepSide b;
    FigureTrend trend = FigureTrend::neutral;

    // b − a; none unless both have a mean.
    std::optional<double> delta() const;
    // 2 √(s₁²/n₁ + s₂²/n₂); none unless both sides have a spread.
    std::optional<double> noise() const;
    // None without a delta and a noise.
    std::optional<StepVerdict> verdict() const;

    bool operator==(const StepChange&) const = default;
};

// The quantities compared at a shared throttle, in the order the page shows them.
enum class ComparedQuantity { thrust, power, efficiency };
inline constexpr std::array<ComparedQuantity, 3> allComparedQuantities{
    ComparedQuantity::thrust, ComparedQuantity::power, ComparedQuantity::efficiency};

struct SharedStep {
    double throttle;
    std::array<StepChange, 3> changes; // in the order of allComparedQuantities

    const StepChange& change(ComparedQuantity quantity) const
    {
        return changes.at(size_t(quantity));
    }

    bool operator==(const SharedStep&) const = default;
};

// Two runs of one kind at the same throttle: for each throttle both hold as a settled step
// (the first step at it in each), thrust, power and efficiency side by side with the verdict.
// More thrust and more efficiency are better, more power worse.
//
// A step's efficiency has no samples of its own: its spread is carried over from thrust and
// power, s_e = e · √((s_T/T)² + (s_P/P)²), over the fewer of their samples.
struct StepComparison {
    std::vector<SharedStep> steps;

    static StepComparison of(const SteadySteps& a, const SteadySteps& b);

    // The widest noise of `quantity` over the shared steps; none when no step gives one.
    std::optional<double> widestNoise(ComparedQuantity quantity) const;
    // The compared quantity a described figure's unit reads (grams, watts, grams per watt),
    // if any.
    static std::optional<ComparedQuantity> quantityOfUnit(Unit unit);
    // The figure moved, by less than the noise of its quantity's steps.
    bool changeIsWithinNoise(const FigureDelta& figure) const;

    bool operator==(const StepComparison&) const = default;
};

} // namespace corvane
