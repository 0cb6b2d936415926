// The compare page offscreen with two one-hour runs (72,000 samples each): opened and drawn
// at 1280x900 (goal: under 300 ms), and the baseline swapped and drawn again. Argument: the
// kind of program, which decides the charts (endurance: three over time; sweep: two against
// throttle, sorted, and one over time).

#include "bench_runs.h"
#include "ui/screens/compare/compare_screen.h"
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
