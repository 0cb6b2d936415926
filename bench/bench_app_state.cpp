// The whole application on the virtual bench in virtual time: connection, arming, a program
// driven by its runner with every sample recorded and journaled, and the report written.
// Goals: the default sweep (63 s of bench time) in under 1 s of wall time; a one-hour
// endurance run in under 10 s.

#include "device/device_client.h"
#include "domain/procedure_spec.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace corvane;

namespace {

// Runs one program with `params` from connection to stored report; false when it did not
// end finished with its report listed.
bool runProgram(AnalyzeMode mode, const ParamValues& params)
{
    ManualClock clock;
    SimRadio radio(clock);
    const VirtualBenchConfig config;
    putVirtualBenchOnAir(radio, clock, config);
    MemoryPreferences preferences;
    QTemporaryDir folder;
    AppComposition app(clock, radio, preferences, folder.path());
    AppState& state = app.appState();

    app.device().connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}});
    clock.advance(1'500);
    state.arm();
    clock.advance(300);
    state.startAnalysis(mode, params);
    const double seconds = ProcedureSpec::of(mode).estimateSeconds(params).value_or(0);
    clock.advance(qint64(seconds * 1000) + 1'000);
    return state.runTask() && state.runTask()->status() == RunTaskStatus::finished &&
           state.runs().size() == 1;
}

void defaultSweep(benchmark::State& bench)
{
    const ParamValues params = ProcedureSpec::of(AnalyzeMode::sweep).defaults();
    for (auto _ : bench)
        if (!runProgram(AnalyzeMode::sweep, params))
            bench.SkipWithError("the sweep did not finish");
}
BENCHMARK(defaultSweep)->Unit(benchmark::kMillisecond);

void oneHourEndurance(benchmark::State& bench)
{
    ParamValues params = ProcedureSpec::of(AnalyzeMode::endurance).defaults();
    params.set(QStringLiteral("duration"), WireNumber(3600.0));
    for (auto _ : bench)
        if (!runProgram(AnalyzeMode::endurance, params))
            bench.SkipWithError("the endurance run did not finish");
}
BENCHMARK(oneHourEndurance)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
