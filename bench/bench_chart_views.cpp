// The run chart's cost offscreen: a finished one-hour run (72,000 samples per series, three
// series) read, thinned and drawn into a 1280x400 image (goal: under 16 ms), the same chart
// repainted with nothing changed, and a live redraw of three series over a 60 s run at 20 Hz
// and at 100 Hz as a stress: the new sample read in, the axes eased, the chart painted (goal:
// under 4 ms). Then a report's x-y chart of the same hour, which draws every one of its
// 72,000 points: repainted at 1280x240 (goal: under 16 ms).

#include "bench_runs.h"
#include "domain/run_analysis.h"
#include "l10n/s.h"
#include "platform/manual_clock.h"
#include "ui/charts/plotted_series.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/run_chart.h"
#include "ui/charts/xy_chart.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"

#include <benchmark/benchmark.h>
#include <map>
#include <span>

#include <QApplication>
#include <QImage>

using namespace corvane;

namespace {

constexpr std::array<MetricSeries, 3> drawnSeries{MetricSeries::thrust, MetricSeries::escTemp,
                                                  MetricSeries::motorTemp};
// One series alone is drawn on its own axis with the area under it shaded.
constexpr std::array<MetricSeries, 1> thrustAlone{MetricSeries::thrust};

std::vector<PlottedSeries> plotOf(const AnalysisRun& run,
                                  std::map<MetricSeries, ValueRange>* ranges,
                                  std::span<const MetricSeries> selected = drawnSeries)
{
    std::vector<PlottedSeries> plotted;
    for (const MetricSeries series : selected) {
        std::optional<ValueRange> previous;
        if (ranges && ranges->contains(series))
            previous = ranges->at(series);
        if (std::optional<PlottedSeries> one = PlottedSeries::of(series, run, previous, false)) {
            if (ranges)
                (*ranges)[series] = one->range();
            plotted.push_back(std::move(*one));
        }
    }
    return plotted;
}

void paintInto(RunChart& chart, QImage& image)
{
    image.fill(ThemeColors::surface());
    chart.render(&image, {}, {}, QWidget::DrawChildren);
}

void BM_HourRunChart(benchmark::State& bench)
{
    const AnalysisRun run = benchdata::hourLongRun();
    ManualClock clock;
    RunChart chart(clock);
    chart.resize(1280, 400);
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        chart.setPlot(plotOf(run, nullptr), run.samples().timestamps.back(), S::english());
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HourRunChart)->Unit(benchmark::kMillisecond);

void BM_HourRunChartRepaint(benchmark::State& bench)
{
    const AnalysisRun run = benchdata::hourLongRun();
    ManualClock clock;
    RunChart chart(clock);
    chart.resize(1280, 400);
    chart.setPlot(plotOf(run, nullptr), run.samples().timestamps.back(), S::english());
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HourRunChartRepaint)->Unit(benchmark::kMillisecond);

void BM_HourRunChartOneSeriesShaded(benchmark::State& bench)
{
    const AnalysisRun run = benchdata::hourLongRun();
    ManualClock clock;
    RunChart chart(clock);
    chart.resize(1280, 400);
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        chart.setPlot(plotOf(run, nullptr, thrustAlone), run.samples().timestamps.back(),
                      S::english());
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HourRunChartOneSeriesShaded)->Unit(benchmark::kMillisecond);

// Argument: samples per second. The run is 60 s long and one more sample comes in per redraw,
// so each redraw reads the whole run as the card does.
void BM_LiveRedrawSixtySeconds(benchmark::State& bench)
{
    const int rate = int(bench.range(0));
    AnalysisRun run(AnalyzeMode::manual, 1741338303120456, std::nullopt, QString(), {},
                    std::nullopt);
    int index = 0;
    for (; index < 60 * rate; ++index)
        run.addSample(benchdata::hourSample(index), double(index) / rate, 50.0);
    std::map<MetricSeries, ValueRange> ranges;
    ManualClock clock;
    RunChart chart(clock);
    chart.resize(1280, 400);
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        run.addSample(benchdata::hourSample(index), double(index) / rate, 50.0);
        ++index;
        chart.setPlot(plotOf(run, &ranges), run.samples().timestamps.back(), S::english());
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LiveRedrawSixtySeconds)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HourReportChartRepaint(benchmark::State& bench)
{
    const AnalysisRun run = benchdata::hourLongRun();
    // The endurance run's thrust over the run: every sample a point.
    const ReportChart thrust = reportChartsFor(S::english(), run, RunAnalysis::of(run)).at(0);
    XyChart chart;
    chart.resize(1280, 240);
    chart.setChart(thrust);
    QImage image(1280, 240, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        image.fill(ThemeColors::surface());
        chart.render(&image, {}, {}, QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["points"] = double(chart.lines().at(0).points.size());
}
BENCHMARK(BM_HourReportChartRepaint)->Unit(benchmark::kMillisecond);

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
