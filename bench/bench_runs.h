#pragma once

#include "domain/analysis_run.h"

namespace corvane::benchdata {

// One hour at 20 samples a second.
inline constexpr int samplesPerHour = 72000;

// The i-th sample of an hour, with readings as the bench sends them: power computed from
// voltage and current and thrust converted from kilograms, so many reals need all 17 digits;
// every hundredth sample lacks the ESC's telemetry, as a lossy link gives.
inline TelemetryData hourSample(int i)
{
    const double voltage = 16.8 - i * 0.00004 + (i % 7) * 0.003;
    const double current = 10.0 + (i % 97) * 0.13;
    const TelemetryData sample{.voltage = voltage,
                               .current = current,
                               .power = voltage * current,
                               .rpm = 12000 + (i % 113) * 37,
                               .thrust = (0.8 + (i % 71) * 0.0013) * 1000,
                               .escTemp = 38.0 + (i % 31) * 0.1,
                               .motorTemp = 35.0 + (i % 29) * 0.1};
    return i % 100 == 99 ? sample.withoutEscReadings() : sample;
}

// The run record at its largest: 72,000 samples in nine columns.
inline AnalysisRun hourLongRun()
{
    ParamValues params;
    params.set(QStringLiteral("throttle"), WireNumber(50.0));
    params.set(QStringLiteral("duration"), WireNumber(3600.0));
    MotorProfile profile;
    profile.name = QStringLiteral("2207 1750KV");
    AnalysisRun run(AnalyzeMode::endurance, 1741338303120456, QStringLiteral("Corvane-01"),
                    QStringLiteral("hour at half throttle"), params, profile);
    for (int i = 0; i < samplesPerHour; ++i)
        run.addSample(hourSample(i), i * 50 / 1000.0, 50.0);
    return run;
}

} // namespace corvane::benchdata
