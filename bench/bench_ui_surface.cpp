// The window's side of a live bench: one hour of samples at 100 Hz, each with its frame line
// in the session log, through the application state into the live feed (a chart taking its
// batches, a readout taking the latest), the session log model with its filter, and a
// reports model holding 60 one-hour runs. Goal: under 2 µs of CPU per sample.
//
// Local times are taken per sample. With TZ unset glibc looks at /etc/localtime on each
// conversion to or from local time, so the clock's offset comes from a cache: the figure is
// the same with TZ unset and set.
//
// The device's streams are fed directly, so what is measured is what the bench's samples
// cost above the session: the radio, framing and parsing are measured in bench_device_client.

#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "ui/models/log_filter_model.h"
#include "ui/models/log_model.h"
#include "ui/models/reports_model.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace corvane;

namespace {

constexpr int samplesPerSecond = 100;
constexpr int hourSeconds = 3'600;

TelemetryData sampleAt(qint64 n)
{
    TelemetryData sample;
    sample.thrust = 400.0 + double(n % 50);
    sample.rpm = 18'000 + n % 300;
    sample.current = 9.0;
    sample.voltage = 23.8;
    return sample;
}

// 60 one-hour manual sessions in the reports list, a sample a second each: the list's
// length is what the reports model pays for, not the samples behind each run.
void recordSixtyRuns(AppState& state, DeviceClient& device, ManualClock& clock)
{
    for (int run = 0; run < 60; ++run) {
        state.startAnalysis(AnalyzeMode::manual);
        for (int second = 0; second < hourSeconds; ++second) {
            clock.advance(1'000);
            emit device.telemetryReceived(sampleAt(second));
        }
        state.stopAnalysis();
    }
}

void hourAt100HzThroughTheSurface(benchmark::State& bench)
{
    ManualClock clock;
    SimRadio radio(clock);
    MemoryPreferences preferences;
    // No reports folder: the runs stay in memory, and nothing here waits on a disk.
    AppComposition app(clock, radio, preferences, QString());
    AppState& state = app.appState();
    DeviceClient& device = app.device();
    recordSixtyRuns(state, device, clock);
    // What the set-up left pending in the feed goes out before anything is counted.
    clock.advance(LiveFeed::periodMs);

    ReportsModel reports(state);
    LogModel log(state);
    LogFilterModel logView(log);
    qint64 charted = 0;
    QObject::connect(&state.liveFeed(), &LiveFeed::samplesArrived, &state,
                     [&](const std::vector<TelemetrySample>& batch) {
                         charted += qint64(batch.size());
                         benchmark::DoNotOptimize(state.liveFeed().latest());
                     });
    if (reports.rowCount() != 60) {
        bench.SkipWithError("the 60 runs are not listed");
        return;
    }

    const qint64 perHour = qint64(samplesPerSecond) * hourSeconds;
    qint64 n = 0;
    for (auto _ : bench) {
        for (qint64 i = 0; i < perHour; ++i, ++n) {
            clock.advance(1'000 / samplesPerSecond);
            emit device.telemetryReceived(sampleAt(n));
            emit device.logged(
                LogEntry{LogLevel::rx, QStringLiteral("{\"type\":\"telemetry\"}"), clock.now()});
        }
    }
    clock.advance(LiveFeed::periodMs);
    if (charted != n)
        bench.SkipWithError("the live feed lost or repeated samples");
    bench.counters["per_sample"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bench.counters["log_rows"] = double(log.rowCount());
}
BENCHMARK(hourAt100HzThroughTheSurface)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(0)
    ->Arg(1);

} // namespace
