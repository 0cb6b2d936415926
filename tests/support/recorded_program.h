#pragma once

#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "domain/procedure_spec.h"
#include "sim/virtual_bench_config.h"
#include "state/app_on_virtual_bench.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace corvane::testing {

// The default bench with limits that no program of the catalogue reaches on its own, so each
// runs to the end of its plan.
inline VirtualBenchConfig roomyBench(PropulsionSetup physics = VirtualBenchConfig::defaultPhysics())
{
    VirtualBenchConfig config;
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.maxEscTemp = 150;
    profile.maxMotorTemp = 150;
    profile.maxCurrent = 80;
    profile.maxRpm = 60000;
    profile.maxThrust = 5000;
    config.profiles = {profile};
    config.physics = std::move(physics);
    return config;
}

// Values by key, in the order given.
inline ParamValues valuesOf(std::initializer_list<std::pair<const char*, WireNumber>> values)
{
    ParamValues params;
    for (const auto& [key, value] : values)
        params.set(QString::fromLatin1(key), value);
    return params;
}

// A program's default values with `overrides` put over them key by key.
inline ParamValues paramsOf(AnalyzeMode mode, const ParamValues& overrides)
{
    ParamValues params = ProcedureSpec::of(mode).defaults();
    for (const auto& [key, value] : overrides.entries())
        params.set(key, value);
    return params;
}

// Records one program on a virtual bench through the application state, from connecting to
// the stored run, in the manual clock's time. None when the bench could not be armed or the
// program did not finish its plan.
inline std::optional<AnalysisRun> recordProgram(const VirtualBenchConfig& config, AnalyzeMode mode,
                                                const ParamValues& overrides = {})
{
    const ParamValues params = paramsOf(mode, overrides);
    const std::optional<double> seconds = ProcedureSpec::of(mode).estimateSeconds(params);
    AppOnVirtualBench app(config);
    if (!seconds || !app.connect() || !app.arm())
        return std::nullopt;
    AppState& state = app.state();
    state.startAnalysis(mode, params);
    app.run(qint64(*seconds * 1000) + 1'000);
    if (state.analyzing() || state.runs().empty() || !state.runs().back()->completed())
        return std::nullopt;
    return *app.newestOpened();
}

// Records a manual session on a virtual bench: the operator holds each throttle of
// `throttles` for `holdMs`, then disarms. None when the session was not kept.
inline std::optional<AnalysisRun> recordManualSession(const VirtualBenchConfig& config,
                                                      const std::vector<double>& throttles,
                                                      qint64 holdMs)
{
    AppOnVirtualBench app(config);
    if (!app.connect() || !app.arm())
        return std::nullopt;
    AppState& state = app.state();
    state.setManualRecording(true);
    state.startManualRun();
    for (const double throttle : throttles) {
        TaskProbe<void> setting(state.setThrottle(throttle));
        app.run(holdMs);
        if (!setting.succeeded())
            return std::nullopt;
    }
    TaskProbe<void> disarming(state.disarm());
    app.run(300);
    if (!disarming.succeeded() || state.recording() || state.runs().empty())
        return std::nullopt;
    return *app.newestOpened();
}

} // namespace corvane::testing
