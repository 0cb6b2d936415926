// The compare page offscreen with two one-hour runs (72,000 samples each): opened and drawn
// at 1280x900 (goal: under 300 ms), and the baseline swapped and drawn again. Argument: the
// kind of program, which decides the charts (endurance: three over time; sweep: two against
// throttle, sorted, and one over time).
//
// Six one-hour runs on the page of a run set: built and drawn (goal: under 500 ms), and
// another run made the baseline and drawn again. Argument: endurance (three charts over
// time, one settled step each) or mapping (three against throttle, 120 settled steps each,
// so the same throttle and the same thrust tables are full).

#include "bench_runs.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/compare/run_set_screen.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "ui/window_rig.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

using namespace corvane;

namespace {

constexpr qint64 hourMicros = qint64(3600) * 1000 * 1000;

// Two runs of one kind a day apart, the second on another bench, a little stronger.
std::pair<StoredRun, StoredRun> hourPair(AnalyzeMode mode)
{
    const AnalysisRun hour = benchdata::hourLongRun();
    AnalysisRun stronger(mode, hour.startMicros() + 24 * hourMicros, QStringLiteral("Corvane-02"),
                         QString(), hour.params(), hour.profile());
    for (int i = 0; i < benchdata::samplesPerHour; ++i) {
        TelemetryData sample = benchdata::hourSample(i);
        if (sample.thrust)
            sample.thrust = *sample.thrust * 1.04;
        stronger.addSample(sample, i * 50 / 1000.0, 50.0);
    }
    return {std::make_shared<const AnalysisRun>(mode, hour.startMicros(), hour.bench(), QString(),
                                                hour.params(), hour.profile(), hour.samples()),
            std::make_shared<const AnalysisRun>(std::move(stronger))};
}

// Six one-hour runs of one kind a day apart on one bench, each pulling 2 % harder than the
// one before, held at the mapping's steps.
std::vector<StoredRun> sixHours(AnalyzeMode mode)
{
    const AnalysisRun hour = benchdata::hourLongMapping();
    std::vector<StoredRun> runs;
    for (int k = 0; k < 6; ++k) {
        AnalysisRun run(mode, hour.startMicros() + 24 * k * hourMicros, hour.bench(), QString(),
                        hour.params(), hour.profile());
        for (int i = 0; i < benchdata::samplesPerHour; ++i) {
            TelemetryData sample = benchdata::hourSample(i);
            if (sample.thrust)
                sample.thrust = *sample.thrust * (1 + 0.02 * k);
            run.addSample(sample, i * 50 / 1000.0, 5.0 * ((i / 600) % 21));
        }
        runs.push_back(std::make_shared<const AnalysisRun>(std::move(run)));
    }
    return runs;
}

void draw(QWidget& page, QImage& image)
{
    image.fill(ThemeColors::page());
    page.render(&image);
}

void BM_OpenCompare(benchmark::State& bench)
{
    const auto [a, b] = hourPair(AnalyzeMode(bench.range(0)));
    testing::WindowRig rig;
    QImage image(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        CompareScreen page(rig.context, a, b);
        page.resize(1280, 900);
        draw(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenCompare)
    ->Arg(int(AnalyzeMode::endurance))
    ->Arg(int(AnalyzeMode::sweep))
    ->Unit(benchmark::kMillisecond);

void BM_SwapCompare(benchmark::State& bench)
{
    const auto [a, b] = hourPair(AnalyzeMode(bench.range(0)));
    testing::WindowRig rig;
    CompareScreen page(rig.context, a, b);
    page.resize(1280, 900);
    QImage image(1280, 900, QImage::Format_ARGB32_Premultiplied);
    draw(page, image);
    for (auto _ : bench) {
        page.swap();
        draw(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SwapCompare)
    ->Arg(int(AnalyzeMode::endurance))
    ->Arg(int(AnalyzeMode::sweep))
    ->Unit(benchmark::kMillisecond);

void BM_OpenSixRunCompare(benchmark::State& bench)
{
    const std::vector<StoredRun> runs = sixHours(AnalyzeMode(bench.range(0)));
    testing::WindowRig rig;
    QImage image(1280, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        RunSetScreen page(rig.context, runs);
        page.resize(1280, 900);
        draw(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenSixRunCompare)
    ->Arg(int(AnalyzeMode::endurance))
    ->Arg(int(AnalyzeMode::mapping))
    ->Unit(benchmark::kMillisecond);

void BM_SixRunBaseline(benchmark::State& bench)
{
    const std::vector<StoredRun> runs = sixHours(AnalyzeMode(bench.range(0)));
    testing::WindowRig rig;
    RunSetScreen page(rig.context, runs);
    page.resize(1280, 900);
    QImage image(1280, 900, QImage::Format_ARGB32_Premultiplied);
    draw(page, image);
    for (auto _ : bench) {
        page.makeBaseline(5);
        draw(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SixRunBaseline)
    ->Arg(int(AnalyzeMode::endurance))
    ->Arg(int(AnalyzeMode::mapping))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ThemeStyle::apply(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
