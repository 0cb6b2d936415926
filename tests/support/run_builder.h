#pragma once

#include "domain/analysis_run.h"

#include <utility>
#include <vector>

// Small runs made by hand for the figure, comparison and history tests.
namespace corvane::testruns {

// 2025-03-07 09:05:03.120456 in UTC.
inline constexpr qint64 startMicros = 1741338303120456;

inline AnalysisRun emptyRun(AnalyzeMode mode, qint64 start = startMicros)
{
    return AnalysisRun(mode, start, std::nullopt, QString(), ParamValues(), std::nullopt);
}

// Each sample with the throttle it was recorded at, 0.1 s apart.
using Samples = std::vector<std::pair<TelemetryData, double>>;

inline AnalysisRun runOf(AnalyzeMode mode, const Samples& samples, qint64 start = startMicros)
{
    AnalysisRun run = emptyRun(mode, start);
    for (size_t i = 0; i < samples.size(); ++i)
        run.addSample(samples[i].first, double(i) / 10, samples[i].second);
    return run;
}

inline AnalysisRun thrustRun(AnalyzeMode mode, const std::vector<double>& thrust,
                             qint64 start = startMicros)
{
    Samples samples;
    for (const double grams : thrust)
        samples.push_back({TelemetryData{.thrust = grams}, 50.0});
    return runOf(mode, samples, start);
}

// Every reading present and physically plausible, the throttle climbing in steps: every
// recipe finds all it needs. `scale` stretches thrust and speed, for a second, different run.
inline AnalysisRun richRun(AnalyzeMode mode, double scale = 1.0, qint64 start = startMicros)
{
    Samples samples;
    for (int i = 0; i < 40; ++i) {
        const double throttle = 10.0 + 2.0 * i;
        const double current = throttle * 0.3;
        const double voltage = 16.8 - 0.02 * current - 0.001 * i;
        const double thrust = scale * (throttle * 12 + (i % 3));
        samples.push_back({TelemetryData{.voltage = voltage,
                                         .current = current,
                                         .power = voltage * current,
                                         .rpm = qint64(scale * 1900 * voltage * throttle / 100),
                                         .thrust = thrust,
                                         .escTemp = 30.0 + 0.4 * i,
                                         .motorTemp = 28.0 + 0.3 * i},
                           throttle});
    }
    return runOf(mode, samples, start);
}

// Everything present but nothing moving: every reading zero, the temperatures flat.
inline AnalysisRun flatRun(AnalyzeMode mode)
{
    Samples samples;
    for (int i = 0; i < 10; ++i)
        samples.push_back({TelemetryData{.voltage = 0.0,
                                         .current = 0.0,
                                         .power = 0.0,
                                         .rpm = 0,
                                         .thrust = 0.0,
                                         .escTemp = 25.0,
                                         .motorTemp = 25.0},
                           0.0});
    return runOf(mode, samples);
}

} // namespace corvane::testruns
