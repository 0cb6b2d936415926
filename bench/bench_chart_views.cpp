// The run chart's cost offscreen: a finished one-hour run (72,000 samples per series, three
// series) read, thinned and drawn into a 1280x400 image (goal: under 16 ms), the same chart
// repainted with nothing changed, and a live redraw: the new sample read in, the axes eased,
// the chart painted (goal: under 4 ms).
//
// BM_LiveRedraw is the live chart card as the direct control tab has it, smoothing on, three
// series, 1 min, 1 h and 10 h into a session at 20 Hz and at 100 Hz as a stress (goal: under
// 4 ms at every length). The run so far is recorded first and handed to the card once, as
// the live feed's earlier batches did; each redraw then adds one sample, hands the card the
// run again and paints the chart.
// Then a report's x-y chart of an hour, which draws every one of its 72,000 points:
// repainted at 1280x240 (goal: under 16 ms).

#include "bench_runs.h"
#include "domain/run_analysis.h"
#include "l10n/s.h"
#include "platform/manual_clock.h"
#include "ui/charts/plot_buffer.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/run_chart.h"
#include "ui/charts/run_chart_card.h"
#include "ui/charts/xy_chart.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_style.h"
#include "ui/window_rig.h"

#include <benchmark/benchmark.h>
#include <span>

#include <QApplication>
#include <QImage>

using namespace corvane;

namespace {

constexpr std::array<MetricSeries, 3> drawnSeries{MetricSeries::thrust, MetricSeries::escTemp,
                                                  MetricSeries::motorTemp};
// One series alone is drawn on its own axis with the area under it shaded.
constexpr std::array<MetricSeries, 1> thrustAlone{MetricSeries::thrust};

// The series of a finished run read, smoothed or not, and thinned from scratch.
std::vector<PlottedSeries> plotOf(const AnalysisRun& run,
                                  std::span<const MetricSeries> selected = drawnSeries)
{
    std::vector<PlottedSeries> plotted;
    for (const MetricSeries series : selected) {
        PlotBuffer buffer(series, false);
        buffer.read(run.samples());
        if (std::optional<PlottedSeries> one = buffer.plotted(std::nullopt))
            plotted.push_back(std::move(*one));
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
        chart.setPlot(plotOf(run), run.samples().timestamps.back(), S::english(), DisplayUnits{});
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
    chart.setPlot(plotOf(run), run.samples().timestamps.back(), S::english(), DisplayUnits{});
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
        chart.setPlot(plotOf(run, thrustAlone), run.samples().timestamps.back(), S::english(),
                      DisplayUnits{});
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HourRunChartOneSeriesShaded)->Unit(benchmark::kMillisecond);

// Arguments: samples per second, minutes into the session.
void BM_LiveRedraw(benchmark::State& bench)
{
    const int rate = int(bench.range(0));
    const int recorded = int(bench.range(1)) * 60 * rate;
    testing::WindowRig rig;
    RunChartCard card(rig.context);
    card.setSelected({drawnSeries.begin(), drawnSeries.end()});
    card.setSmooth(true);
    RunChart& chart = *card.chart();
    chart.resize(1280, 400);
    QImage image(1280, 400, QImage::Format_ARGB32_Premultiplied);
    AnalysisRun run(AnalyzeMode::manual, 1741338303120456, std::nullopt, QString(), {},
                    std::nullopt);
    const auto record = [&run, rate](int index) {
        run.addSample(benchdata::hourSample(index % benchdata::samplesPerHour),
                      double(index) / rate, 50.0);
    };
    int index = 0;
    for (; index < recorded; ++index)
        record(index);
    card.setRun(&run, true);
    for (auto _ : bench) {
        record(index++);
        card.setRun(&run, true);
        paintInto(chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (card.plotted().size() != drawnSeries.size())
        bench.SkipWithError("the card does not draw the three series");
}
BENCHMARK(BM_LiveRedraw)
    ->ArgNames({"hz", "minutes"})
    ->ArgsProduct({{20, 100}, {1, 60, 600}})
    ->Unit(benchmark::kMillisecond);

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
