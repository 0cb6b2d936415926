#pragma once

#include "domain/analysis_run.h"

#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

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

// An hour of mapping: the throttle held for 30 s at each of 0, 5, … 100 % in turn, so the
// report page draws 120 settled steps in its table and as markers on every x-y chart.
inline AnalysisRun hourLongMapping()
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207 1750KV");
    AnalysisRun run(AnalyzeMode::mapping, 1741338303120456, QStringLiteral("Corvane-01"),
                    QStringLiteral("hour of steps"), {}, profile);
    for (int i = 0; i < samplesPerHour; ++i)
        run.addSample(hourSample(i), i * 50 / 1000.0, 5.0 * ((i / 600) % 21));
    return run;
}

// The reports folder at its fullest: 60 one-hour runs.
inline constexpr int storedRuns = 60;
// A folder as large as the archive keeps for a year of daily work: ten times as many.
inline constexpr int archivedRuns = 600;

struct FullFolder {
    static constexpr qint64 firstStart = 1741338303120456;
    static constexpr qint64 hourMicros = qint64(3600) * 1000 * 1000;

    QTemporaryDir dir;
    qint64 bytes = 0;
    int runs = 0;

    explicit FullFolder(int count = storedRuns) : runs(count)
    {
        AnalysisRun hour(AnalyzeMode::endurance, firstStart, std::nullopt, {}, {}, std::nullopt);
        for (int i = 0; i < samplesPerHour; ++i)
            hour.addSample(hourSample(i), i * 50 / 1000.0, 60.0);
        // A report is its header's members and then the columns: the columns' text is
        // written once and follows every header, as serialising each run would give it.
        const std::string whole = hour.toJsonText();
        const std::string columns = whole.substr(hour.toJson(false).dump().size() - 1);
        for (int i = 0; i < count; ++i) {
            const AnalysisRun run(AnalyzeMode::endurance, firstStart + i * hourMicros,
                                  QStringLiteral("Corvane-01"), QStringLiteral("hour %1").arg(i),
                                  {}, std::nullopt);
            std::string text = run.toJson(false).dump();
            text.pop_back();
            text += columns;
            QFile file(dir.filePath(QStringLiteral("run-%1.json").arg(i)));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(text.data(), qint64(text.size())) != qint64(text.size()))
                qFatal("cannot write the benchmark's reports");
            bytes += qint64(text.size());
        }
        // On the disk before anything is measured: the system writing gigabytes back would
        // stall whatever runs meanwhile.
        ::sync();
    }

    // Reads every file once and keeps nothing.
    void warm() const
    {
        for (int i = 0; i < runs; ++i) {
            QFile file(dir.filePath(QStringLiteral("run-%1.json").arg(i)));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read the benchmark's reports");
            while (!file.read(1 << 20).isEmpty()) {
            }
        }
    }
};

// Written once per process and size.
inline const FullFolder& folderOf(int count)
{
    static std::map<int, std::unique_ptr<FullFolder>> folders;
    std::unique_ptr<FullFolder>& folder = folders[count];
    if (!folder)
        folder = std::make_unique<FullFolder>(count);
    return *folder;
}

inline const FullFolder& fullFolder()
{
    return folderOf(storedRuns);
}

} // namespace corvane::benchdata
