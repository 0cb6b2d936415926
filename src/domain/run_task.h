#pragma once

#include "analyze_mode.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

enum class RunTaskStatus {
    running,
    overrun, // still running, but past the plan's length
    finished,
    stopped,
};

// What the screens show of the run in progress or just ended.
class RunTask {
public:
    // `elapsedSeconds`: the offset of the last recorded sample (0 without samples).
    // `expectedSeconds`: the plan's length; none for an empty plan or a manual session.
    RunTask(AnalyzeMode mode, RunTaskStatus status, double elapsedSeconds, qint64 sampleCount,
            std::optional<double> expectedSeconds);

    // The run's recorded end status when it has ended; otherwise `overrun` once elapsed is
    // past a known expected length, else `running`.
    static RunTask derive(AnalyzeMode mode, std::optional<RunTaskStatus> endStatus,
                          double elapsedSeconds, qint64 sampleCount,
                          std::optional<double> expectedSeconds);

    AnalyzeMode mode() const { return m_mode; }
    RunTaskStatus status() const { return m_status; }
    double elapsedSeconds() const { return m_elapsedSeconds; }
    qint64 sampleCount() const { return m_sampleCount; }
    const std::optional<double>& expectedSeconds() const { return m_expectedSeconds; }

    // Progress from 0 to 1; none while running with no known length (an indeterminate bar).
    std::optional<double> fraction() const;

    bool operator==(const RunTask&) const = default;

private:
    AnalyzeMode m_mode;
    RunTaskStatus m_status;
    double m_elapsedSeconds;
    qint64 m_sampleCount;
    std::optional<double> m_expectedSeconds;
};

} // namespace corvane
