// The window live on the Profiles tab in real time while the virtual bench floods distinct
// profile messages, 2,000 a second and 200 as the gentler case, with the motor armed. Ten
// times over: arm, let the flood run for a second, Disarm (posted to the event loop as a click
// is), and time how long the disarm takes from then to reach the bench (goal: within 100 ms at
// 2,000 a second, to the millisecond the check looks at). A disarm that has not reached the
// bench after 30 s is lost, and so is an arm; either ends the run. Also reported: the longest
// the event loop went without turning (a 5 ms timer's worst lateness), the profiles the window
// holds at the end, and the process's CPU as a share of one core. The process also runs the
// virtual bench, so the CPU figure is an upper bound of the window's own.
//
// And the window started over a profile cache that such a bench grew to 200,000 profiles:
// how long until it is shown on the Profiles tab, the profiles it holds, and how much the
// process's resident set grew, then and at its peak.

#include "device/device_client.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/bench_profiles.h"
#include "ui/shell/corvane_app.h"
#include "ui/theme/theme_style.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace corvane;

namespace {

constexpr int rounds = 10;
// Beyond this a disarm counts as lost: the window is frozen.
constexpr qint64 giveUpMs = 30'000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Turns the event loop until `done` holds, looking at once and then every millisecond, or
// `capMs` passed; the time it took, in milliseconds.
double runUntil(const std::function<bool()>& done, qint64 capMs)
{
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || wall.elapsed() >= capMs)
            loop.quit();
    });
    look.start(1);
    if (!done())
        loop.exec();
    return double(wall.nsecsElapsed()) / 1e6;
}

void runFor(qint64 ms)
{
    runUntil([] { return false; }, ms);
}

// A field of /proc/self/status in mebibytes ("VmRSS", "VmHWM"), or 0 where there is none.
double statusMib(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The cache text of `count` profiles as the default bench's, each under a flooded name.
QString grownCache(int count)
{
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.name = QStringLiteral("@NAME@");
    const QString entry = toQString(profile.toJson().dump());
    QString text;
    text.reserve(qsizetype(count) * (entry.size() + 8));
    text.append(u'[');
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            text.append(u',');
        text.append(
            QString(entry).replace(QStringLiteral("@NAME@"), QStringLiteral("Flood %1").arg(i)));
    }
    text.append(u']');
    return text;
}

void BM_WindowOverAGrownProfileCache(benchmark::State& bench)
{
    const int count = int(bench.range(0));
    for (auto _ : bench) {
        MemoryPreferences preferences;
        preferences.setValue(BenchProfiles::preferenceKey, grownCache(count));
        const double residentBefore = statusMib("VmRSS");
        const double peakBefore = statusMib("VmHWM");
        QElapsedTimer wall;
        wall.start();
        QtClock clock;
        SimRadio radio(clock);
        QTemporaryDir folder;
        AppComposition app(clock, radio, preferences, folder.path());
        CorvaneApp window(app, preferences, clock);
        window.resize(1280, 800);
        window.show();
        window.context().navigator.go(AppTab::profile);
        QCoreApplication::processEvents();
        bench.counters["shown_ms"] = double(wall.nsecsElapsed()) / 1e6;
        bench.counters["profiles_held"] = double(app.appState().profiles().size());
        bench.counters["resident_growth_mib"] = statusMib("VmRSS") - residentBefore;
        bench.counters["peak_growth_mib"] = statusMib("VmHWM") - peakBefore;
    }
}
// First, so that the peak it reads is its own.
BENCHMARK(BM_WindowOverAGrownProfileCache)
    ->Arg(200'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The worst lateness of a timer that asks to run every 5 ms: how long the loop was held.
class LoopWatch {
public:
    LoopWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_worstMs = std::max(m_worstMs, m_sinceLast.restart() - periodMs);
        });
        m_sinceLast.start();
        m_timer.start(periodMs);
    }
    qint64 worstMs() const { return m_worstMs; }

private:
    static constexpr qint64 periodMs = 5;
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_worstMs = 0;
};

void BM_DisarmUnderProfileFlood(benchmark::State& bench)
{
    const int rate = int(bench.range(0));
    for (auto _ : bench) {
        QtClock clock;
        SimRadio radio(clock);
        VirtualBenchConfig config;
        config.faults.profileFloodPerSecond = rate;
        const std::shared_ptr<VirtualBenchPeripheral> onAir =
            putVirtualBenchOnAir(radio, clock, config);
        BenchFirmware& firmware = onAir->firmware();
        MemoryPreferences preferences;
        QTemporaryDir folder;
        AppComposition app(clock, radio, preferences, folder.path());
        AppState& state = app.appState();
        CorvaneApp window(app, preferences, clock);
        window.resize(1280, 800);
        window.show();
        window.context().navigator.go(AppTab::profile);

        app.device().connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}});
        runFor(1'500);
        if (!app.device().isConnected()) {
            bench.SkipWithError("the virtual bench did not connect");
            return;
        }

        const LoopWatch watch;
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QList<double> latencies;
        bool armLost = false;
        bool disarmLost = false;
        for (int round = 0; round < rounds && !armLost && !disarmLost; ++round) {
            state.arm();
            runUntil([&] { return firmware.motor().isArmed(); }, giveUpMs);
            runFor(1'000);
            armLost = !firmware.motor().isArmed();
            if (armLost)
                break;
            // Posted, as the operator's click is: it waits for whatever holds the event loop.
            QMetaObject::invokeMethod(
                &window, [&state] { state.disarm(); }, Qt::QueuedConnection);
            latencies.append(runUntil([&] { return !firmware.motor().isArmed(); }, giveUpMs));
            disarmLost = firmware.motor().isArmed();
        }
        const double seconds = double(wall.elapsed()) / 1000;

        // A window that lost an arm or a disarm is frozen: further rounds measure nothing more.
        bench.counters["arm_lost"] = armLost ? 1 : 0;
        bench.counters["disarm_lost"] = disarmLost ? 1 : 0;
        bench.counters["disarms"] = double(latencies.size());
        if (!latencies.isEmpty()) {
            double sum = 0;
            for (const double latency : latencies)
                sum += latency;
            bench.counters["disarm_ms_mean"] = sum / double(latencies.size());
            bench.counters["disarm_ms_max"] = *std::max_element(latencies.begin(), latencies.end());
        }
        bench.counters["loop_held_ms_max"] = double(watch.worstMs());
        bench.counters["profiles_held"] = double(state.profiles().size());
        bench.counters["cpu_percent_of_a_core"] = 100 * (cpuSeconds() - cpuBefore) / seconds;
    }
}
BENCHMARK(BM_DisarmUnderProfileFlood)
    ->Arg(200)
    ->Arg(2'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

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
