// The operator's journey through the real window, offscreen, in the manual clock's time: from
// opening the window to quitting with the motor armed, every step clicked as in the journey
// test (wall and CPU time; the virtual time it covers is a counter). After the journey, with
// the window and everything behind it still alive, the process's resident set. And the
// product's start-up over a full folder: from nothing to the first painted window with 60
// one-hour reports there (read in the background, as the product does; goal: under 1 s).

#include "bench_runs.h"
#include "ui/journey/journey.h"
#include "ui/theme/theme_style.h"

#include <benchmark/benchmark.h>
#include <memory>

#include <QApplication>
#include <QFile>

using namespace corvane;
using corvane::testing::Journey;
using corvane::testing::JourneyWindow;
using corvane::testing::operatorJourney;

namespace {

// VmRSS of this process in kibibytes, or 0 where /proc has none.
double residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

void BM_OperatorsJourney(benchmark::State& bench)
{
    double firstResident = 0;
    double lastResident = 0;
    double virtualSeconds = 0;
    for (auto _ : bench) {
        auto journey = std::make_unique<Journey>();
        const qint64 start = journey->rig().app().clock.monotonicMs();
        if (const std::optional<QString> failure = journey->takeAll(operatorJourney())) {
            bench.SkipWithError(failure->toStdString().c_str());
            break;
        }
        bench.PauseTiming();
        virtualSeconds = double(journey->rig().app().clock.monotonicMs() - start) / 1000;
        lastResident = residentKib();
        if (firstResident == 0)
            firstResident = lastResident;
        journey.reset();
        bench.ResumeTiming();
    }
    bench.counters["virtual_s"] = virtualSeconds;
    bench.counters["rss_after_first_MiB"] = firstResident / 1024;
    bench.counters["rss_after_last_MiB"] = lastResident / 1024;
}
BENCHMARK(BM_OperatorsJourney)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_StartUpToPaintedWindowWithSixtyHourReports(benchmark::State& bench)
{
    const benchdata::FullFolder& folder = benchdata::fullFolder();
    for (auto _ : bench) {
        auto rig = std::make_unique<JourneyWindow>(folder.dir.path(), ReportsReading::inBackground);
        CorvaneApp& window = rig->window();
        window.resize(1280, 800);
        window.show();
        window.repaint();
        bench.PauseTiming();
        // Going away waits for the reading that is still on.
        rig.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToPaintedWindowWithSixtyHourReports)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
