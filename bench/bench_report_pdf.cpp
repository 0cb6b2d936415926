// The report of the longest run: one hour at 20 samples a second, 72,000 samples. Measures the
// chart data of the run and the whole PDF (figures, chart data, layout, fonts and file), and
// counts the PDF's size.

#include "domain/run_analysis.h"
#include "ui/charts/report_charts.h"
#include "ui/export/report_pdf.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace corvane;

namespace {

constexpr int samplesPerHour = 72000;

// A hand-driven hour: every chart of a manual session plots all 72,000 samples against time.
AnalysisRun hourLongRun()
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207 1750KV");
    AnalysisRun run(AnalyzeMode::manual, 1741338303120456, QStringLiteral("Corvane-01"),
                    QStringLiteral("hour by hand"), {}, profile);
    for (int i = 0; i < samplesPerHour; ++i) {
        const double throttle = 20 + (i / 600 % 7) * 10;
        const double voltage = 16.8 - i * 0.00004 + (i % 7) * 0.003;
        const double current = throttle * 0.3 + (i % 97) * 0.01;
        run.addSample({.voltage = voltage,
                       .current = current,
                       .power = voltage * current,
                       .rpm = qint64(throttle * 250) + (i % 113),
                       .thrust = throttle * 12 + (i % 71) * 0.3,
                       .escTemp = 38.0 + i * 0.0003 + (i % 31) * 0.1,
                       .motorTemp = 35.0 + i * 0.0004 + (i % 29) * 0.1},
                      i * 50 / 1000.0, throttle);
    }
    return run;
}

const AnalysisRun& theRun()
{
    static const AnalysisRun run = hourLongRun();
    return run;
}

void BM_ChartDataOfAnHour(benchmark::State& state)
{
    const RunAnalysis analysis = RunAnalysis::of(theRun());
    for (auto _ : state) {
        std::vector<ReportChart> charts = reportChartsFor(S::english(), theRun(), analysis);
        benchmark::DoNotOptimize(charts);
    }
}
BENCHMARK(BM_ChartDataOfAnHour)->Unit(benchmark::kMillisecond);

void BM_ReportPdfOfAnHour(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const RunAnalysis analysis = RunAnalysis::of(theRun());
        ReportPdf::build(analysis, reportChartsFor(S::english(), theRun(), analysis), theRun(),
                         S::english(), path);
    }
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ReportPdfOfAnHour)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts and the PDF writer need a GUI application; a benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
