/*
 * Cuts a run's samples into stretches of equal throttle, averages the settled tail of each, and
 * fits two lines through those averages. SteadySteps::of calls stepsOf first, since both fits read
 * its steps. stepsOf walks the sample indices in time order and hands each stretch to reducedStep,
 * which may give none. The fits pass through fitOver, which gathers one point per usable step, to
 * StepFit::of. An absent reading travels as an empty optional, so it costs a point in a fit and
 * not the step itself.
 */
#include "steady_steps.h"

#include "figure_parts.h"
#include "linear_fit.h"
#include "student_t.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvane {

namespace {

// The longest a step is left to settle, in seconds.
constexpr double settleSeconds = 1.0;
// A settled part with fewer samples says nothing about the step.
constexpr int fewestSettledSamples = 3;

using Indices = std::span<const size_t>;

// The indices of the samples that hold a throttle and a timestamp, in time order; samples
// with the same timestamp keep their stored order.
std::vector<size_t> timeOrder(const RunSamples& samples)
{
    // The shorter column sets the length, so each index is valid in both; later code reads
    // timestamps and throttle through these indices without a check. Ten timestamps and eight
    // throttles give indices 0 to 7.
    std::vector<size_t> order(std::min(samples.timestamps.size(), samples.throttle.size()));
    std::iota(order.begin(), order.end(), size_t(0));
    const std::vector<double>& times = samples.timestamps;
    // Only the timestamps that the indices cover are checked, so a disorder beyond them causes no
    // sort.
    if (!std::is_sorted(times.begin(), times.begin() + std::ptrdiff_t(order.size())))
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return times[a] < times[b]; });
    return order;
}

// The mean and the spread in two passes, the second over the deviations from the mean: a
// reading of thousands with a spread of a few units keeps its digits.
ReadingStats statsOf(std::span<const double> values)
{
    ReadingStats stats;
    stats.n = int(values.size());
    if (values.empty())
        return stats;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / stats.n;
    stats.mean = mean;
    // One value has a mean but no spread: the divisor n − 1 would be zero.
    if (stats.n < 2)
        return stats;
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    // For 2, 4 and 6 the mean is 4, the squares add up to 8, and the spread is √(8 / 2) = 2.
    stats.std = std::sqrt(squares / (stats.n - 1));
    return stats;
}

// The column's readings at `settled` that are present, into `values`: read once, where the
// presence bits cost most, and then summed twice as plain numbers.
template <typename Column>
std::span<const double> presentAt(const Column& column, Indices settled,
                                  std::vector<double>& values)
{
    // The returned span looks into `values`, so it holds only until the next call refills the
    // buffer. Clearing keeps the capacity, which spares an allocation for each reading.
    values.clear();
    values.reserve(settled.size());
    for (const size_t i : settled) {
        if (const std::optional<double> value = readingAt(column, i))
            values.push_back(*value);
    }
    return values;
}

ReadingStats statsOf(const RunSamples& samples, StepReading reading, Indices settled,
                     std::vector<double>& scratch)
{
    switch (reading) {
    case StepReading::voltage:
        return statsOf(presentAt(samples.voltage, settled, scratch));
    case StepReading::current:
        return statsOf(presentAt(samples.current, settled, scratch));
    case StepReading::power:
        return statsOf(presentAt(samples.power, settled, scratch));
    case StepReading::rpm:
        return statsOf(presentAt(samples.rpm, settled, scratch));
    case StepReading::thrust:
        return statsOf(presentAt(samples.thrust, settled, scratch));
    case StepReading::escTemp:
        return statsOf(presentAt(samples.escTemp, settled, scratch));
    case StepReading::motorTemp:
        return statsOf(presentAt(samples.motorTemp, settled, scratch));
    }
    // Reaching this is undefined behaviour, so a new reading needs its case above before it joins
    // allStepReadings.
    Q_UNREACHABLE();
}

// A ratio of two means, not a mean of ratios: thrust and power each skip their own absent samples,
// so the means may rest on different ones. 600 g at 150 W gives 4 g/W.
std::optional<double> efficiencyOf(const SteadyStep& step)
{
    const std::optional<double> thrust = step.reading(StepReading::thrust).mean;
    const std::optional<double> power = step.reading(StepReading::power).mean;
    // Written as a negation so that a NaN power is turned away along with zero and negative ones.
    if (!thrust || !power || !(*power > 0))
        return std::nullopt;
    return *thrust / *power;
}

// The step over `step` (time-ordered indices at one throttle), or none when its settled
// part is too short. `scratch` is room for one reading's values, reused.
std::optional<SteadyStep> reducedStep(const RunSamples& samples, Indices step,
                                      std::vector<double>& scratch)
{
    const std::vector<double>& times = samples.timestamps;
    const double first = times[step.front()], last = times[step.back()];
    // Half the step's length caps the wait, so a short step keeps its later half. A step from 10 s
    // to 14 s settles at 11 s; one from 10 s to 11.2 s settles at 10.6 s.
    const double settledAt = first + std::min(settleSeconds, (last - first) / 2);
    const auto settledBegin =
        std::find_if(step.begin(), step.end(), [&](size_t i) { return times[i] >= settledAt; });
    const Indices settled(settledBegin, step.end());
    // This counts samples, not readings: a step may pass with three samples and still hold a
    // reading with n = 0.
    if (settled.size() < size_t(fewestSettledSamples))
        return std::nullopt;

    SteadyStep reduced{.throttle = samples.throttle[step.front()],
                       .start = first,
                       .end = last,
                       .settledAt = settledAt,
                       .settledCount = int(settled.size()),
                       .readings = {},
                       .efficiency = std::nullopt};
    // The enum's value is the slot that SteadyStep::reading() looks up, so the enum,
    // allStepReadings and the array's size must change together.
    for (const StepReading reading : allStepReadings)
        reduced.readings[size_t(reading)] = statsOf(samples, reading, settled, scratch);
    // Has to follow the loop, which fills the thrust and power means that efficiencyOf reads.
    reduced.efficiency = efficiencyOf(reduced);
    return reduced;
}

// The (x, y) points of the steps that give both.
template <typename Point>
std::optional<StepFit> fitOver(std::span<const SteadyStep> steps, Point point)
{
    std::vector<double> xs, ys;
    for (const SteadyStep& step : steps) {
        // A step without a point adds to neither list, so xs[i] and ys[i] stay from the same step.
        if (const std::optional<std::pair<double, double>> xy = point(step)) {
            xs.push_back(xy->first);
            ys.push_back(xy->second);
        }
    }
    return StepFit::of(xs, ys);
}

} // namespace

QString stepReadingName(StepReading reading)
{
    switch (reading) {
    case StepReading::voltage:
        return QStringLiteral("voltage");
    case StepReading::current:
        return QStringLiteral("current");
    case StepReading::power:
        return QStringLiteral("power");
    case StepReading::rpm:
        return QStringLiteral("rpm");
    case StepReading::thrust:
        return QStringLiteral("thrust");
    case StepReading::escTemp:
        return QStringLiteral("escTemp");
    case StepReading::motorTemp:
        return QStringLiteral("motorTemp");
    }
    Q_UNREACHABLE();
}

MetricSeries seriesOf(StepReading reading)
{
    switch (reading) {
    case StepReading::voltage:
        return MetricSeries::voltage;
    case StepReading::current:
        return MetricSeries::current;
    case StepReading::power:
        return MetricSeries::power;
    case StepReading::rpm:
        return MetricSeries::rpm;
    case StepReading::thrust:
        return MetricSeries::thrust;
    case StepReading::escTemp:
        return MetricSeries::escTemp;
    case StepReading::motorTemp:
        return MetricSeries::motorTemp;
    }
    Q_UNREACHABLE();
}

std::optional<StepFit> StepFit::of(std::span<const double> xs, std::span<const double> ys)
{
    const size_t n = std::min(xs.size(), ys.size());
    // Two points leave no degree of freedom, and the half-width below divides by n − 2.
    if (n < 3)
        return std::nullopt;
    // The division by sxx below counts on there being no line when every x is the same.
    const std::optional<LinearFit> line = LinearFit::of(xs.first(n), ys.first(n));
    if (!line)
        return std::nullopt;
    const double meanX = std::accumulate(xs.begin(), xs.begin() + std::ptrdiff_t(n), 0.0) / n;
    double sxx = 0, ssRes = 0;
    for (size_t i = 0; i < n; ++i) {
        const double residual = ys[i] - (line->slope * xs[i] + line->intercept);
        sxx += (xs[i] - meanX) * (xs[i] - meanX);
        ssRes += residual * residual;
    }
    const int freedom = int(n) - 2;
    // For the points (0, 0), (1, 2) and (2, 1) the line is 0.5x + 0.5, ssRes is 1.5 and sxx is 2.
    // With one degree of freedom t is about 12.7, so the half-width is about 12.7 · √0.75 ≈ 11.
    const double halfWidth = studentT975(freedom) * std::sqrt(ssRes / freedom / sxx);
    return StepFit{line->slope, line->intercept, line->rSquared, int(n), halfWidth};
}

std::vector<SteadyStep> SteadySteps::stepsOf(const RunSamples& samples)
{
    const std::vector<size_t> order = timeOrder(samples);
    std::vector<SteadyStep> steps;
    std::vector<double> scratch;
    for (size_t begin = 0; begin < order.size();) {
        const double throttle = samples.throttle[order[begin]];
        // Starting one past `begin` makes every round advance, even for a NaN throttle, which
        // equals nothing, itself included.
        size_t end = begin + 1;
        while (end < order.size() && samples.throttle[order[end]] == throttle)
            ++end;
        // A stretch that gives no step still separates its neighbours: 20 %, a brief 40 %, then 20
        // % again yields two steps at 20 %, not one.
        if (std::optional<SteadyStep> step =
                reducedStep(samples, Indices(order).subspan(begin, end - begin), scratch))
            steps.push_back(std::move(*step));
        begin = end;
    }
    return steps;
}

std::optional<StepFit> SteadySteps::irFitOf(std::span<const SteadyStep> steps)
{
    return fitOver(steps, [](const SteadyStep& step) -> std::optional<std::pair<double, double>> {
        // Current is x, so the slope is volts per ampere: negative when the voltage sags under
        // load.
        const std::optional<double> current = step.reading(StepReading::current).mean;
        const std::optional<double> voltage = step.reading(StepReading::voltage).mean;
        if (!current || !voltage)
            return std::nullopt;
        return std::pair(*current, *voltage);
    });
}

std::optional<StepFit> SteadySteps::kvFitOf(std::span<const SteadyStep> steps)
{
    return fitOver(steps, kvPointOf);
}

std::optional<std::pair<double, double>> SteadySteps::kvPointOf(const SteadyStep& step)
{
    const std::optional<double> voltage = step.reading(StepReading::voltage).mean;
    const std::optional<double> rpm = step.reading(StepReading::rpm).mean;
    // The negated comparisons also reject NaN. StepFitCheck's helpers choose their steps through
    // this same test, so they see the steps the fit used.
    if (!(step.throttle > 0) || !rpm || !(*rpm > 0) || !voltage)
        return std::nullopt;
    // Throttle is a percentage: 20 V at 50 % gives x = 10 V.
    return std::pair(*voltage * step.throttle / 100, *rpm);
}

SteadySteps SteadySteps::of(const RunSamples& samples)
{
    SteadySteps result;
    result.m_steps = stepsOf(samples);
    result.m_irFit = irFitOf(result.m_steps);
    result.m_kvFit = kvFitOf(result.m_steps);
    return result;
}

std::vector<StepReading> SteadySteps::presentReadings() const
{
    std::vector<StepReading> present;
    for (const StepReading reading : allStepReadings) {
        // n > 0 means the same as having a mean, so one step with one such sample is enough.
        if (std::any_of(m_steps.begin(), m_steps.end(),
                        [&](const SteadyStep& step) { return step.reading(reading).n > 0; }))
            present.push_back(reading);
    }
    return present;
}

std::optional<FitEstimate> SteadySteps::internalResistance() const
{
    if (!m_irFit)
        return std::nullopt;
    // Only the slope changes sign; the half-width is a distance. A slope of −0.0217 V/A becomes
    // 21.7 mΩ, while a rising line gives a negative value, which is passed on as it is.
    return FitEstimate{-m_irFit->slope * 1000, m_irFit->halfWidth95 * 1000, m_irFit->count};
}

std::optional<FitEstimate> SteadySteps::kv() const
{
    if (!m_kvFit)
        return std::nullopt;
    return FitEstimate{m_kvFit->slope, m_kvFit->halfWidth95, m_kvFit->count};
}

} // namespace corvane
