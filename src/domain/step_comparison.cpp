/*
 * Pairs the steps of two runs by throttle and judges each change in thrust, power and efficiency
 * against the noise of the two means. StepComparison::of turns each step into three sides and
 * stores them with a trend; StepChange then works out delta, noise and verdict on demand. The same
 * noise, at its widest over the shared steps, also tells whether a described figure's change means
 * anything.
 */
#include "step_comparison.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

StepSide sideOf(const ReadingStats& stats)
{
    return {stats.mean, stats.std, stats.n};
}

StepSide efficiencySideOf(const SteadyStep& step)
{
    const ReadingStats& thrust = step.reading(StepReading::thrust);
    const ReadingStats& power = step.reading(StepReading::power);
    // The smaller count makes the noise wider rather than narrower, as n divides the variance.
    StepSide side{step.efficiency, std::nullopt, std::min(thrust.n, power.n)};
    // An efficiency implies both means and a power above zero, so only a zero thrust is left to
    // rule out as a divisor.
    if (step.efficiency && thrust.std && power.std && *thrust.mean != 0) {
        const double relativeThrust = *thrust.std / *thrust.mean;
        const double relativePower = *power.std / *power.mean;
        // Thrust 100 ± 3 and power 50 ± 2 give relative spreads of 0.03 and 0.04, together 0.05;
        // the efficiency of 2 then has a spread of 0.1.
        side.std = std::abs(*step.efficiency) * std::hypot(relativeThrust, relativePower);
    }
    return side;
}

std::array<StepSide, 3> sidesOf(const SteadyStep& step)
{
    return {sideOf(step.reading(StepReading::thrust)), sideOf(step.reading(StepReading::power)),
            efficiencySideOf(step)};
}

// Same order as sidesOf and allComparedQuantities, because StepComparison::of joins them by index.
constexpr std::array<FigureTrend, 3> trends{FigureTrend::higherIsBetter, FigureTrend::lowerIsBetter,
                                            FigureTrend::higherIsBetter};

} // namespace

std::optional<double> StepChange::delta() const
{
    if (!a.mean || !b.mean)
        return std::nullopt;
    return *b.mean - *a.mean;
}

std::optional<double> StepChange::noise() const
{
    if (!a.std || !b.std || a.n < 1 || b.n < 1)
        return std::nullopt;
    // Spreads of 6 and 8 over four samples each give 2 · √(9 + 16) = 10.
    return 2 * std::sqrt(*a.std * *a.std / a.n + *b.std * *b.std / b.n);
}

std::optional<StepVerdict> StepChange::verdict() const
{
    const std::optional<double> change = delta();
    const std::optional<double> bound = noise();
    if (!change || !bound)
        return std::nullopt;
    // A change equal to the bound still counts as noise, so no change between two spreads of zero
    // does too.
    if (std::abs(*change) <= *bound)
        return StepVerdict::withinNoise;
    const bool up = *change > 0;
    // Better when the direction matches the trend: a rise in thrust or a fall in power.
    return up == (trend == FigureTrend::higherIsBetter) ? StepVerdict::better : StepVerdict::worse;
}

StepComparison StepComparison::of(const SteadySteps& a, const SteadySteps& b)
{
    StepComparison comparison;
    std::vector<double> seen;
    for (const SteadyStep& first : a.steps()) {
        if (std::find(seen.begin(), seen.end(), first.throttle) != seen.end())
            continue;
        // Noted before `b` is searched, so a later step of `a` at this throttle is skipped whether
        // or not `b` holds it.
        seen.push_back(first.throttle);
        const auto second =
            std::find_if(b.steps().begin(), b.steps().end(),
                         [&](const SteadyStep& step) { return step.throttle == first.throttle; });
        if (second == b.steps().end())
            continue;
        const std::array<StepSide, 3> sidesA = sidesOf(first);
        const std::array<StepSide, 3> sidesB = sidesOf(*second);
        SharedStep shared{first.throttle, {}};
        for (size_t i = 0; i < shared.changes.size(); ++i)
            shared.changes[i] = StepChange{sidesA[i], sidesB[i], trends[i]};
        comparison.steps.push_back(shared);
    }
    // The steps come in the time order of `a`; each throttle occurs once, so the sort meets no
    // ties.
    std::sort(comparison.steps.begin(), comparison.steps.end(),
              [](const SharedStep& x, const SharedStep& y) { return x.throttle < y.throttle; });
    return comparison;
}

std::optional<double> StepComparison::widestNoise(ComparedQuantity quantity) const
{
    std::optional<double> widest;
    for (const SharedStep& step : steps) {
        // Noise is never negative, so 0 can stand in before the first one is found.
        if (const std::optional<double> noise = step.change(quantity).noise())
            widest = std::max(widest.value_or(0), *noise);
    }
    return widest;
}

std::optional<ComparedQuantity> StepComparison::quantityOfUnit(Unit unit)
{
    switch (unit) {
    case Unit::gram:
        return ComparedQuantity::thrust;
    case Unit::watt:
        return ComparedQuantity::power;
    case Unit::gramPerWatt:
        return ComparedQuantity::efficiency;
    default:
        return std::nullopt;
    }
}

bool StepComparison::changeIsWithinNoise(const FigureDelta& figure) const
{
    const std::optional<ComparedQuantity> quantity = quantityOfUnit(figure.unit);
    const std::optional<double> change = figure.change();
    // A figure that did not move says so itself.
    if (!quantity || !change || *change == 0)
        return false;
    const std::optional<double> noise = widestNoise(*quantity);
    // With step noises of 4 g and 9 g, a change of 7 g is within noise. A change of exactly 9 g is
    // not, unlike in verdict().
    return noise && std::abs(*change) < *noise;
}

} // namespace corvane
