#pragma once

#include "domain/analysis_run.h"
#include "support/run_builder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A reports folder with three stored runs, written as the store writes them:
//   "sweep-a"   a sweep on profile "2207", bench "Rig", test "Prop A", min throttle 10 %
//   "sweep-a-2" the same sweep a day later with 10 % more thrust and min throttle 20 %
//   "kv-1"      a KV run without samples, profile or test name, recovered after a crash
// Newest first: sweep-a-2, kv-1, sweep-a.
namespace corvane::testreports {

inline constexpr qint64 hourMicros = qint64(3600) * 1000 * 1000;

inline MotorProfile profile2207()
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207");
    profile.kv = QStringLiteral("1750KV");
    profile.cells = 6;
    return profile;
}

inline AnalysisRun sweepRun(double scale, double minThrottle, qint64 start)
{
    const AnalysisRun samples = testruns::richRun(AnalyzeMode::sweep, scale, start);
    ParamValues params;
    params.set(QStringLiteral("minThrottle"), WireNumber(minThrottle));
    params.set(QStringLiteral("maxThrottle"), WireNumber(100.0));
    AnalysisRun run(AnalyzeMode::sweep, start, QStringLiteral("Rig"), QStringLiteral("Prop A"),
                    params, profile2207(), samples.samples());
    run.setCompleted(true);
    return run;
}

inline AnalysisRun baselineSweep()
{
    return sweepRun(1.0, 10, testruns::startMicros);
}

inline AnalysisRun laterSweep()
{
    return sweepRun(1.1, 20, testruns::startMicros + 24 * hourMicros);
}

inline AnalysisRun interruptedKv()
{
    AnalysisRun run = testruns::emptyRun(AnalyzeMode::kv, testruns::startMicros + 2 * hourMicros);
    run.setInterrupted(true);
    return run;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// 50 MB that claim a run of 25 million samples: one-digit timestamps, and one entry in each
// other column. Reserving for every column what the longest holds took 1.8 GB to read it.
inline QByteArray memoryFillingReport()
{
    constexpr qsizetype fileBytes = 50'000'000;
    QByteArray text = R"({"mode":"kv","startTime":"2025-03-07T10:05:03.120","timestamps":[)";
    const QByteArray rest = R"(0],"throttle":[0],"voltage":[0],"current":[0],"power":[0],)"
                            R"("rpm":[0],"thrust":[0],"escTemp":[0],"motorTemp":[0]})";
    const qsizetype entries = (fileBytes - text.size() - rest.size()) / 2;
    text.reserve(fileBytes);
    for (qsizetype i = 0; i < entries; ++i)
        text += "0,";
    return text + rest;
}

inline bool writeReport(const QString& path, const AnalysisRun& run)
{
    return writeBytes(path, QByteArray::fromStdString(run.toJsonText()));
}

class ReportFolder {
public:
    ReportFolder()
    {
        m_ready = m_root.isValid() && QDir(m_root.path()).mkdir(QStringLiteral("reports")) &&
                  writeReport(file(QStringLiteral("sweep-a")), baselineSweep()) &&
                  writeReport(file(QStringLiteral("sweep-a-2")), laterSweep()) &&
                  writeReport(file(QStringLiteral("kv-1")), interruptedKv());
    }

    bool isReady() const { return m_ready; }
    QString path() const { return QDir(m_root.path()).filePath(QStringLiteral("reports")); }
    QString file(const QString& base) const
    {
        return QDir(path()).filePath(base + QStringLiteral(".json"));
    }
    QString root() const { return m_root.path(); }
    // A place beside the reports folder, for files that are not stored reports.
    QString outside(const QString& name) const { return QDir(m_root.path()).filePath(name); }

private:
    QTemporaryDir m_root;
    bool m_ready = false;
};

} // namespace corvane::testreports
