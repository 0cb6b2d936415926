#pragma once

#include "analysis_run.h"
#include "run_analysis.h"
#include "run_figure.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

namespace corvane {

// What a list tells of a stored run without holding its samples: what ran, when, on which
// bench and profile, with which values, how it ended, how many samples it holds over how
// long, and its figures, the headline first. A summary is a few hundred bytes where an
// hour's samples are megabytes, so every known run can have one.
class RunSummary {
public:
    static RunSummary of(const AnalysisRun& run);
    // When the figures were already worked out.
    static RunSummary of(const AnalysisRun& run, const RunAnalysis& analysis);

    AnalyzeMode mode() const { return m_header.mode(); }
    qint64 startMicros() const { return m_header.startMicros(); }
    QDateTime startTime() const { return m_header.startTime(); }
    const std::optional<QString>& bench() const { return m_header.bench(); }
    const QString& name() const { return m_header.name(); }
    const ParamValues& params() const { return m_header.params(); }
    const std::optional<MotorProfile>& profile() const { return m_header.profile(); }
    bool completed() const { return m_header.completed(); }
    bool interrupted() const { return m_header.interrupted(); }
    const std::optional<RunEndReason>& endReason() const { return m_header.endReason(); }
    const std::optional<RunEndLimit>& endLimit() const { return m_header.endLimit(); }
    QString id() const { return m_header.id(); }
    bool isNamed() const { return m_header.isNamed(); }
    QString deviceLabel() const { return m_header.deviceLabel(); }

    size_t sampleCount() const { return m_sampleCount; }
    // The last timestamp, 0 without samples.
    double duration() const { return m_duration; }
    const std::optional<RunFigure>& headline() const { return m_headline; }
    // The headline, when there is one, then the further figures (RunAnalysis::allFigures).
    const std::vector<RunFigure>& figures() const { return m_figures; }

    // The run without its samples.
    const AnalysisRun& header() const { return m_header; }
    // Whether `run` is the run this summarises, as far as its header and size tell.
    bool describes(const AnalysisRun& run) const;

    bool operator==(const RunSummary&) const = default;

private:
    RunSummary(AnalysisRun header, size_t sampleCount, double duration,
               std::optional<RunFigure> headline, std::vector<RunFigure> figures);

    // The run without its samples.
    AnalysisRun m_header;
    size_t m_sampleCount;
    double m_duration;
    std::optional<RunFigure> m_headline;
    std::vector<RunFigure> m_figures;
};

} // namespace corvane
