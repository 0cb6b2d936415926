#pragma once

#include "metric_series.h"
#include "run_samples.h"

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QString>

namespace corvane {

// The readings a step averages, in the report file's column order.
enum class StepReading { voltage, current, power, rpm, thrust, escTemp, motorTemp };

inline constexpr std::array<StepReading, 7> allStepReadings{
    StepReading::voltage, StepReading::current, StepReading::power,    StepReading::rpm,
    StepReading::thrust,  StepReading::escTemp, StepReading::motorTemp};

// The reading's column name in the report file: "voltage", …, "escTemp", "motorTemp".
QString stepReadingName(StepReading reading);
// The recorded series the reading is, for its label, unit and decimals.
MetricSeries seriesOf(StepReading reading);

// One reading over a step's settled part, from the samples where it is present.
struct ReadingStats {
    std::optional<double> mean; // none when no sample holds the reading
    std::optional<double> std;  // sample standard deviation (divisor n − 1); none when n < 2
    int n = 0;                  // samples that hold the reading

    bool operator==(const ReadingStats&) const = default;
};

// A maximal run of consecutive samples (in time order, throttle and timestamp present) at
// one throttle value (exact equality), reduced to its settled part: the samples from
// t₀ + min(1 s, (t₁ − t₀) / 2) on, t₀ and t₁ being the step's first and last timestamps.
// Samples stored out of time order are taken in it, those with equal timestamps in their
// stored order. A sample past the end of the throttle column has no throttle and is left
// out; one past the end of the timestamps is no sample at all (RunSamples::count()).
struct SteadyStep {
    double throttle;                      // percent, the value every sample of the step holds
    double start;                         // t₀, seconds since the run's start, as stored
    double end;                           // t₁
    double settledAt;                     // where the settled part begins
    int settledCount;                     // samples in the settled part, at least 3
    std::array<ReadingStats, 7> readings; // in the order of allStepReadings
    // Grams per watt: mean thrust / mean power when both are present and the power is above
    // zero.
    std::optional<double> efficiency;

    const ReadingStats& reading(StepReading which) const { return readings.at(size_t(which)); }

    bool operator==(const SteadyStep&) const = default;
};

// An ordinary least-squares line through the steps' (x, y) means, with the 95 % confidence
// half-width of its slope: t(0.975, count − 2) · √(SSres / (count − 2) / Sxx).
struct StepFit {
    double slope;
    double intercept;
    double rSquared; // 0..1; 1 when every y is the same
    int count;       // steps (points) used
    double halfWidth95;

    // None with fewer than three points or when every x is the same. Uses the first
    // min(xs, ys) pairs.
    static std::optional<StepFit> of(std::span<const double> xs, std::span<const double> ys);

    bool operator==(const StepFit&) const = default;
};

// A figure read from a fit, with its 95 % half-width and the steps behind it:
// "21.7 ± 0.4 mΩ (95 %, 5 steps)".
struct FitEstimate {
    double value;
    double halfWidth95;
    int count;

    bool operator==(const FitEstimate&) const = default;
};

// The settled steps of a run and the fits over them: what an engineer trusts beside the
// figures read from single samples. A pure function of the samples, for every kind of run
// (a manual session included); the described figures never read it.
//
//   const SteadySteps steps = SteadySteps::of(run.samples());
//   for (const SteadyStep& step : steps.steps())
//       step.reading(StepReading::thrust).mean …
//   if (const auto r = steps.internalResistance()) r->value … // mΩ
//
// Both fits are computed for every run that allows them, whatever its program: showing the
// one a program measures is the caller's choice. l10n/step_texts.h writes a step's reading
// ("12.3 ± 0.4") and a fit's estimate ("21.7 ± 0.4 mΩ (95 %, 5 steps)") in either language.
class SteadySteps {
public:
    static SteadySteps of(const RunSamples& samples);

    // In time order; a step whose settled part holds fewer than 3 samples is left out.
    const std::vector<SteadyStep>& steps() const { return m_steps; }
    bool isEmpty() const { return m_steps.empty(); }
    // The readings that at least one step holds, in the order of allStepReadings: the
    // columns worth showing.
    std::vector<StepReading> presentReadings() const;

    // Over every step that has both means: x = mean current (A), y = mean voltage (V).
    const std::optional<StepFit>& irFit() const { return m_irFit; }
    // Over the steps with throttle > 0 and mean rpm > 0 that have a mean voltage:
    // x = mean voltage × throttle / 100 (V), y = mean rpm.
    const std::optional<StepFit>& kvFit() const { return m_kvFit; }

    // R = −slope × 1000 mΩ, the half-width × 1000.
    std::optional<FitEstimate> internalResistance() const;
    // KV = the slope (RPM/V), with its half-width.
    std::optional<FitEstimate> kv() const;

    // The steps of `samples` alone, and each fit over given steps.
    static std::vector<SteadyStep> stepsOf(const RunSamples& samples);
    static std::optional<StepFit> irFitOf(std::span<const SteadyStep> steps);
    static std::optional<StepFit> kvFitOf(std::span<const SteadyStep> steps);
    // The step's point of the KV fit, (mean voltage × throttle / 100, mean rpm); none for a
    // step the fit leaves out.
    static std::optional<std::pair<double, double>> kvPointOf(const SteadyStep& step);

    bool operator==(const SteadySteps&) const = default;

private:
    std::vector<SteadyStep> m_steps;
    std::optional<StepFit> m_irFit;
    std::optional<StepFit> m_kvFit;
};

} // namespace corvane
