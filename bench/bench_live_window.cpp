// The window live on the direct control tab, in real time on the virtual bench: armed,
// recording, the throttle at 40 % and three readings on the chart (smoothing on, as by
// default), for ten seconds each at 20 samples per second and at 100 as a stress, at 1 min,
// 1 h and 10 h into the session. Reported per run: the mean time the run chart takes to
// repaint (goal: under 4 ms), how often it repaints per second (goal: no more than the
// display's 60), and the process's CPU as a share of one core (goal: under 10 % at 20 Hz).
// The process also runs the virtual bench and its physics, so the CPU figure is an upper
// bound of the window's own.
//
// Hours cannot pass in real time: once the session records, the samples of the hours before
// the measured minute are fed through the device client's telemetry signal, the live path
// every bench sample takes, while the window's clock is moved on by a sampling period per
// sample. The virtual bench keeps its own real-time clock, so its physics sees no jump.

#include "device/device_client.h"
#include "platform/memory_preferences.h"
#include "platform/qt_clock.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/series_selection.h"
#include "ui/charts/run_chart.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/theme/theme_style.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

using namespace corvane;

namespace {

constexpr qint64 measuredMs = 10'000;

// Real time moved on by a settable amount: the window's clock, which a recorded history
// can put hours ahead without the hours passing. Timers keep real time.
class ShiftedClock final : public Clock {
public:
    QDateTime now() const override { return m_clock.now().addMSecs(m_shiftMs); }
    qint64 monotonicMs() const override { return m_clock.monotonicMs() + m_shiftMs; }
    Timer singleShot(qint64 ms, std::function<void()> callback) override
    {
        return m_clock.singleShot(ms, std::move(callback));
    }
    Timer periodic(qint64 periodMs, std::function<void()> callback) override
    {
        return m_clock.periodic(periodMs, std::move(callback));
    }
    void shift(qint64 ms) { m_shiftMs += ms; }

private:
    QtClock m_clock;
    qint64 m_shiftMs = 0;
};

// A history sample: the readings a motor at 40 % might give, with some noise.
TelemetryData historySample(qint64 n)
{
    TelemetryData sample;
    sample.voltage = 16.2 - double(n % 13) * 0.004;
    sample.current = 11.0 + double(n % 17) * 0.05;
    sample.power = *sample.voltage * *sample.current;
    sample.rpm = 14'000 + n % 211;
    sample.thrust = 610.0 + double(n % 23);
    sample.escTemp = 41.0 + double(n % 7) * 0.1;
    sample.motorTemp = 44.0 + double(n % 11) * 0.1;
    return sample;
}

// The samples of `minutes` of the session at `rate`, through the live path at once.
void feedHistory(ShiftedClock& clock, DeviceClient& device, int rate, qint64 minutes)
{
    const qint64 periodMs = 1000 / rate;
    const qint64 samples = minutes * 60 * rate;
    for (qint64 n = 0; n < samples; ++n) {
        clock.shift(periodMs);
        TelemetryData sample = historySample(n);
        sample.timestamp = clock.now();
        emit device.telemetryReceived(sample);
    }
}

// Sleeps in the event loop, as the window does between events, so the CPU figure is real.
void runFor(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Paints the chart itself inside a stopwatch and keeps the event from reaching it twice.
class PaintTimer : public QObject {
public:
    int paints = 0;
    double paintMs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QElapsedTimer timer;
        timer.start();
        static_cast<QWidget*>(watched)->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        paintMs += double(timer.nsecsElapsed()) / 1e6;
        ++paints;
        return true;
    }
};

void BM_LiveDirectControl(benchmark::State& bench)
{
    const int rate = int(bench.range(0));
    const qint64 minutes = bench.range(1);
    for (auto _ : bench) {
        QtClock benchClock;
        ShiftedClock clock;
        SimRadio radio(benchClock);
        VirtualBenchConfig config;
        config.profiles.front().samplingPeriod = 1000 / rate;
        putVirtualBenchOnAir(radio, benchClock, config);
        MemoryPreferences preferences;
        QTemporaryDir folder;
        AppComposition app(clock, radio, preferences, folder.path());
        AppState& state = app.appState();
        CorvaneApp window(app, preferences, clock);
        window.resize(1280, 800);
        window.show();
        window.context().navigator.go(AppTab::manual);

        app.device().connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}});
        runFor(1'500);
        SeriesSelection& selection = window.context().seriesSelection;
        selection.reset(AnalyzeMode::manual);
        for (const MetricSeries series :
             {MetricSeries::thrust, MetricSeries::current, MetricSeries::rpm})
            if (!selection.contains(AnalyzeMode::manual, series))
                selection.toggle(AnalyzeMode::manual, series);
        state.setManualRecording(true);
        state.arm();
        runFor(300);
        state.startManualRun();
        state.setThrottle(40);
        // The session's earlier minutes, then the chart's window fills up before the
        // measurement starts.
        runFor(300);
        feedHistory(clock, app.device(), rate, minutes);
        runFor(2'000);
        const QList<RunChart*> charts =
            window.shell().screen(AppTab::manual)->findChildren<RunChart*>();
        if (!state.armed() || charts.isEmpty()) {
            bench.SkipWithError("the direct control tab is not live with a run chart");
            return;
        }
        PaintTimer timer;
        charts.front()->installEventFilter(&timer);
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runFor(measuredMs);
        const double seconds = double(wall.elapsed()) / 1000;
        bench.counters["cpu_percent_of_a_core"] = 100 * (cpuSeconds() - cpuBefore) / seconds;
        bench.counters["chart_repaints_per_s"] = timer.paints / seconds;
        bench.counters["chart_repaint_ms"] = timer.paints ? timer.paintMs / timer.paints : 0;
        if (const auto run = state.currentRun())
            bench.counters["run_samples"] = double(run->samples().count());
        charts.front()->removeEventFilter(&timer);
        state.disarm();
        runFor(300);
    }
}
BENCHMARK(BM_LiveDirectControl)
    ->ArgNames({"hz", "minutes"})
    ->ArgsProduct({{20, 100}, {1, 60, 600}})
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
