#pragma once

#include "analyze_mode.h"
#include "corvane_exception.h"
#include "json.h"
#include "load_cell_check.h"
#include "motor_profile.h"
#include "param_values.h"
#include "run_end_limit.h"
#include "run_end_reason.h"
#include "run_samples.h"
#include "telemetry_data.h"
#include "test_conditions.h"

#include <optional>
#include <string_view>

#include <QDateTime>
#include <QString>

namespace corvane {

// A report file holds a value of the wrong JSON type where a run needs its type, or is not
// JSON at all. The store skips the file.
class RunFormatException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// A report file that would hold more than a run can: sample columns that would take more
// memory than the file's size allows, a column running far past the run's samples, or a
// header far beyond a run's. Such a file was made, not recorded, and is refused before it
// fills memory; the store skips it as it skips any file that is not a run.
class RunRefusedException : public RunFormatException {
public:
    using RunFormatException::RunFormatException;
};

// One recorded run: which program, when, with which values, profile and bench, how it
// ended, and its samples column by column. Its JSON is the report file.
class AnalysisRun {
public:
    // `startMicros`: microseconds since the Unix epoch. The name is trimmed; the profile
    // and parameters are the run's own copies.
    AnalysisRun(AnalyzeMode mode, qint64 startMicros, std::optional<QString> bench, QString name,
                ParamValues params, std::optional<MotorProfile> profile, RunSamples samples = {});

    static qint64 microsOf(const QDateTime& moment) { return moment.toMSecsSinceEpoch() * 1000; }

    AnalyzeMode mode() const { return m_mode; }
    qint64 startMicros() const { return m_startMicros; }
    // Local time, to the millisecond.
    QDateTime startTime() const;
    const std::optional<QString>& bench() const { return m_bench; }
    const QString& name() const { return m_name; }
    const ParamValues& params() const { return m_params; }
    const std::optional<MotorProfile>& profile() const { return m_profile; }
    bool completed() const { return m_completed; }
    bool interrupted() const { return m_interrupted; }
    void setCompleted(bool completed) { m_completed = completed; }
    void setInterrupted(bool interrupted) { m_interrupted = interrupted; }
    // Why the program stopped, where the run records a reason; none for most runs, and for
    // every file written before reasons were kept.
    const std::optional<RunEndReason>& endReason() const { return m_endReason; }
    void setEndReason(std::optional<RunEndReason> reason) { m_endReason = reason; }
    // The limit a cut ended the run at, and when; none for every other end, and for every
    // file written before cuts were kept.
    const std::optional<RunEndLimit>& endLimit() const { return m_endLimit; }
    void setEndLimit(std::optional<RunEndLimit> limit) { m_endLimit = limit; }
    // The bench's last check of its load cell when the run began; none when the cell was
    // never checked, and for every file written before checks were kept.
    const std::optional<LoadCellCheckResult>& loadCellCheck() const { return m_loadCellCheck; }
    void setLoadCellCheck(std::optional<LoadCellCheckResult> check)
    {
        m_loadCellCheck = std::move(check);
    }
    // The air the run was recorded in, as the operator gave it; none when nothing was given,
    // and for every file written before conditions were kept.
    const std::optional<TestConditions>& conditions() const { return m_conditions; }
    // Empty conditions are none.
    void setConditions(std::optional<TestConditions> conditions);
    const RunSamples& samples() const { return m_samples; }

    // `seconds` since the start and the throttle command in force when the sample came.
    void addSample(const TelemetryData& sample, double seconds, double throttle);

    // "sweep@1741338303120456": unique per run.
    QString id() const;
    // The last timestamp, 0 without samples.
    double duration() const;
    bool isNamed() const { return !m_name.isEmpty(); }
    // The profile's trimmed name, or the marker text "No profile" (screens show their own
    // wording for it).
    QString deviceLabel() const;
    static inline const QString noProfile = QStringLiteral("No profile");

    // Without samples it is the journal's header: the first eight members only, the end
    // reason and limit after "interrupted" when the run has them, and the load cell's check
    // and the conditions after the parameters when there are.
    Json toJson(bool withSamples = true) const;
    // The report file's bytes: compact JSON.
    std::string toJsonText() const;
    // None when the object is not a run (not an object, unknown mode, unreadable start
    // time); throws RunFormatException for a value of the wrong type, RunRefusedException
    // for a column running far past the samples.
    static std::optional<AnalysisRun> fromJson(const Json& object);
    // Parses the report file's bytes, then reads them as fromJson does; throws
    // RunFormatException for text that is not JSON, RunRefusedException for text that would
    // take more memory than its size allows.
    static std::optional<AnalysisRun> fromJsonText(std::string_view text);

    // One header line and a line per sample, fixed decimals per column, no final line feed.
    QString toCsv() const;

    // What the run holds in memory, for the benchmarks.
    size_t memoryBytes() const;

    bool operator==(const AnalysisRun&) const = default;

private:
    // The run without its samples; none when the object is not a run.
    static std::optional<AnalysisRun> fromHeader(const Json& object);

    AnalyzeMode m_mode;
    qint64 m_startMicros;
    std::optional<QString> m_bench;
    QString m_name;
    ParamValues m_params;
    std::optional<MotorProfile> m_profile;
    bool m_completed = false;
    bool m_interrupted = false;
    std::optional<RunEndReason> m_endReason;
    std::optional<RunEndLimit> m_endLimit;
    std::optional<LoadCellCheckResult> m_loadCellCheck;
    std::optional<TestConditions> m_conditions;
    RunSamples m_samples;
};

} // namespace corvane
