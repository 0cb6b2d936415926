// The window's speed, offscreen: from nothing to the first painted window with 60 one-hour
// reports in the folder (goal: under 1 s; and until the reports are all listed, read on another
// thread meanwhile), switching tabs, the new screen painted (goal: under 16 ms), and a log line
// arriving on a full logs tab, and a scan update on the connection tab with the reports
// listed (goal: what it costs does not grow with the reports). Process
// start-up itself (loading the libraries, the toolkit's platform) is not in the first figure;
// `corvane-bench` adds it on top.

#include "bench_runs.h"
#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/bench_scan.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_navigator.h"
#include "ui/theme/theme_style.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace corvane;

namespace {

// The window as corvane-bench builds it: the reports are read on another thread, so the
// first paint does not wait for them. Argument 1 goes on until the list is complete.
void BM_FirstPaintWithSixtyHourReports(benchmark::State& bench)
{
    const benchdata::FullFolder& folder = benchdata::fullFolder();
    const bool untilListed = bench.range(0) == 1;
    for (auto _ : bench) {
        ManualClock clock;
        SimRadio radio(clock);
        putVirtualBenchOnAir(radio, clock);
        MemoryPreferences preferences;
        auto app = std::make_unique<AppComposition>(clock, radio, preferences, folder.dir.path(),
                                                    ReportsReading::inBackground);
        auto window = std::make_unique<CorvaneApp>(*app, preferences, clock);
        window->resize(1280, 800);
        window->show();
        window->repaint();
        while (untilListed && app->appState().reportsLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        bench.PauseTiming();
        // Going away waits for the reading that is still on.
        window.reset();
        app.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintWithSixtyHourReports)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The window as corvane-bench builds it over a folder of one-hour reports (the argument):
// the time until every report is listed, the longest the event loop went unserved meanwhile
// (goal: under 50 ms), and the process's resident memory once the Results tab shows them
// (goals: under 120 MiB with 60, under 250 MiB with 600). Run it alone in its process
// (--benchmark_filter): resident memory counts whatever ran before it.
void BM_WindowOverTheFolder(benchmark::State& bench)
{
    const benchdata::FullFolder& folder = benchdata::folderOf(int(bench.range(0)));
    // The files in the page cache, as after a session that read them: whether the system had
    // to fetch them back from the disk just written is not what is measured.
    folder.warm();
    for (auto _ : bench) {
        ManualClock clock;
        SimRadio radio(clock);
        putVirtualBenchOnAir(radio, clock);
        MemoryPreferences preferences;
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        auto app = std::make_unique<AppComposition>(clock, radio, preferences, folder.dir.path(),
                                                    ReportsReading::inBackground);
        auto window = std::make_unique<CorvaneApp>(*app, preferences, clock);
        window->resize(1280, 800);
        window->show();
        window->repaint();
        sinceTick.start();
        ticker.start();
        while (app->appState().reportsLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // What the list's arrival costs the event loop is served by the ticker too.
        QCoreApplication::processEvents();
        ticker.stop();
        window->context().navigator.go(AppTab::results);
        window->repaint();
        QCoreApplication::processEvents();
        bench.PauseTiming();
        if (app->appState().runs().size() != size_t(folder.runs))
            bench.SkipWithError("not every report is listed");
        bench.counters["longest_stall_ms"] = double(longestGap);
        bench.counters["resident_MiB"] = double(residentBytes()) / (1024.0 * 1024.0);
        window.reset();
        app.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_WindowOverTheFolder)
    ->Arg(benchdata::storedRuns)
    ->Arg(benchdata::archivedRuns)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_TabSwitch(benchmark::State& bench)
{
    ManualClock clock;
    SimRadio radio(clock);
    putVirtualBenchOnAir(radio, clock);
    MemoryPreferences preferences;
    AppComposition app(clock, radio, preferences, QString());
    CorvaneApp window(app, preferences, clock);
    window.resize(1280, 800);
    window.show();
    window.repaint();
    int next = 0;
    for (auto _ : bench) {
        next = (next + 1) % int(allAppTabs.size());
        window.context().navigator.go(allAppTabs[size_t(next)]);
        window.repaint();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

// The logs tab on show with 5000 lines held, a line coming in as the oldest goes: the line
// through the session log, the models and the list, and the repaint it causes (goal: under
// 2 ms per line at 50 lines a second).
void BM_LogLineOnAFullLogsTab(benchmark::State& bench)
{
    ManualClock clock;
    SimRadio radio(clock);
    MemoryPreferences preferences;
    AppComposition app(clock, radio, preferences, QString());
    CorvaneApp window(app, preferences, clock);
    window.resize(1280, 800);
    window.show();
    window.context().navigator.go(AppTab::logs);
    DeviceClient& device = app.device();
    for (int i = 0; i < AppState::logLimit; ++i)
        device.log(LogLevel::info,
                   QStringLiteral("line %1 of the session, as long as most").arg(i));
    window.repaint();
    int i = 0;
    for (auto _ : bench) {
        device.log(i % 5 == 0 ? LogLevel::warning : LogLevel::info,
                   QStringLiteral("get_status #%1 answered: mSts 0x1ff, aSts 0x6ce1").arg(i));
        ++i;
        // The list's update and the paint of what it marked dirty, as the event loop runs them.
        QCoreApplication::processEvents();
    }
    if (app.appState().logs().size() != size_t(AppState::logLimit))
        bench.SkipWithError("the log is not full");
}
BENCHMARK(BM_LogLineOnAFullLogsTab)->Unit(benchmark::kMillisecond);

// The connection tab on show while the scan reports the bench and four other devices: one
// update of the scan, the card's refresh and the paint it causes, as a scan update does
// many times a minute while the window sits idle. Argument: reports in the folder (0 or
// 60), whose rows are widgets of the window too.
void BM_ScanUpdateOnTheConnectionTab(benchmark::State& bench)
{
    const bool withReports = bench.range(0) > 0;
    ManualClock clock;
    SimRadio radio(clock);
    putVirtualBenchOnAir(radio, clock);
    for (int i = 0; i < 4; ++i) {
        auto gadget = std::make_shared<SimPeripheral>(QStringLiteral("7A:00:00:00:00:0%1").arg(i));
        gadget->setName(QStringLiteral("Gadget %1").arg(i));
        gadget->setRssi(-70);
        gadget->setAdvertisingIntervalMs(200);
        radio.addPeripheral(gadget);
    }
    MemoryPreferences preferences;
    AppComposition app(clock, radio, preferences,
                       withReports ? benchdata::fullFolder().dir.path() : QString());
    CorvaneApp window(app, preferences, clock);
    window.resize(1280, 800);
    window.show();
    window.context().navigator.go(AppTab::device);
    clock.advance(2'000);
    window.repaint();
    BenchScan& scan = app.scan();
    for (auto _ : bench) {
        emit scan.changed();
        QCoreApplication::processEvents();
    }
    if (scan.sightings().size() < 5)
        bench.SkipWithError("the devices are not on the air");
    bench.counters["reports"] = double(app.appState().runs().size());
}
BENCHMARK(BM_ScanUpdateOnTheConnectionTab)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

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
