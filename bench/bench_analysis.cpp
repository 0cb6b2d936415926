// Every figure of a one-hour run (72,000 samples), as the results screen, the PDF and a
// comparison compute them on demand; goal: under 50 ms for any kind of program. Each kind
// reads the same samples through its own recipe. Also a comparison of two such runs and the
// history of ten of them, and the settled steps of an hour with the fits over them (goal:
// under 5 ms), held at one throttle or stepped every three seconds. Also the flight
// controller's thrust-curve fit of a 21-step sweep with its hover point (goal: under 20 ms).

#include "bench_runs.h"
#include "domain/flight_controller_tune.h"
#include "domain/run_analysis.h"
#include "domain/run_comparison.h"
#include "domain/steady_steps.h"
#include "domain/test_history.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace corvane;

namespace {

const AnalysisRun& hourLongRun()
{
    static const AnalysisRun run = benchdata::hourLongRun();
    return run;
}

AnalysisRun asKind(AnalyzeMode mode, qint64 startMicros = hourLongRun().startMicros())
{
    const AnalysisRun& run = hourLongRun();
    return AnalysisRun(mode, startMicros, run.bench(), run.name(), run.params(), run.profile(),
                       run.samples());
}

void BM_AllFigures(benchmark::State& state)
{
    const AnalyzeMode mode = allAnalyzeModes.at(size_t(state.range(0)));
    const AnalysisRun run = asKind(mode);
    state.SetLabel(analyzeModeName(mode).toStdString());
    for (auto _ : state) {
        std::vector<RunFigure> figures = RunAnalysis::of(run).allFigures();
        benchmark::DoNotOptimize(figures.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * benchdata::samplesPerHour);
}
BENCHMARK(BM_AllFigures)
    ->DenseRange(0, int(allAnalyzeModes.size()) - 1)
    ->Unit(benchmark::kMillisecond);

// The compare screen's figure table: both runs' figures and every verdict.
void BM_CompareTwoRuns(benchmark::State& state)
{
    const RunComparison comparison(asKind(AnalyzeMode::efficiency),
                                   asKind(AnalyzeMode::efficiency, 1741338303120456 + 86400000000));
    for (auto _ : state) {
        const std::vector<FigureDelta> deltas = comparison.figures();
        int judged = 0;
        for (const FigureDelta& delta : deltas)
            judged += delta.verdict() != DeltaVerdict::unknown;
        benchmark::DoNotOptimize(judged);
    }
}
BENCHMARK(BM_CompareTwoRuns)->Unit(benchmark::kMillisecond);

// Ten hour-long runs of one program followed across days.
void BM_HistoryOfTenRuns(benchmark::State& state)
{
    std::vector<AnalysisRun> runs;
    for (int day = 0; day < 10; ++day)
        runs.push_back(asKind(AnalyzeMode::endurance, 1741338303120456 + day * 86400000000LL));
    for (auto _ : state) {
        const TestHistory history = TestHistory::of(AnalyzeMode::endurance, runs);
        benchmark::DoNotOptimize(history.traces.data());
    }
}
BENCHMARK(BM_HistoryOfTenRuns)->Unit(benchmark::kMillisecond);

// The hour's samples with the throttle stepping through 0, 5, …, 100 % every three seconds:
// 1,200 steps.
const RunSamples& steppedHour()
{
    static const RunSamples samples = [] {
        RunSamples stepped = hourLongRun().samples();
        for (size_t i = 0; i < stepped.throttle.size(); ++i)
            stepped.throttle[i] = 5.0 * double((i / 60) % 21);
        return stepped;
    }();
    return samples;
}

void BM_SteadyStepsOfAnHour(benchmark::State& state)
{
    const bool stepped = state.range(0) == 1;
    const RunSamples& samples = stepped ? steppedHour() : hourLongRun().samples();
    state.SetLabel(stepped ? "stepped every 3 s" : "one throttle");
    for (auto _ : state) {
        const SteadySteps steps = SteadySteps::of(samples);
        benchmark::DoNotOptimize(steps.steps().data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * benchdata::samplesPerHour);
}
BENCHMARK(BM_SteadyStepsOfAnHour)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The 21 steps of a sweep, 0 to 100 % by 5 %, with a propeller's thrust (about the square of
// the throttle) and a quad that hovers at about a third of it.
void BM_ThrustCurveOfASweep(benchmark::State& state)
{
    std::vector<SteadyStep> steps;
    for (int k = 0; k <= 20; ++k) {
        SteadyStep step{};
        step.throttle = 5.0 * k;
        const double fraction = step.throttle / 100;
        step.readings[size_t(StepReading::thrust)].mean = 1600 * fraction * (0.3 + 0.7 * fraction);
        step.readings[size_t(StepReading::rpm)].mean = 38000 * fraction;
        step.readings[size_t(StepReading::current)].mean = 35 * fraction * fraction;
        step.readings[size_t(StepReading::power)].mean = 800 * fraction * fraction;
        steps.push_back(step);
    }
    FlightControllerSettings settings;
    settings.allUpWeight = 1200;
    settings.capacity = 1500;
    for (auto _ : state) {
        const FlightControllerTune tune = FlightControllerTune::of(steps, settings);
        benchmark::DoNotOptimize(tune.hoverActuator);
    }
}
BENCHMARK(BM_ThrustCurveOfASweep)->Unit(benchmark::kMillisecond);

} // namespace
