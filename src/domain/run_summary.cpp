#include "run_summary.h"

namespace corvane {

namespace {

AnalysisRun headerOf(const AnalysisRun& run)
{
    AnalysisRun header(run.mode(), run.startMicros(), run.bench(), run.name(), run.params(),
                       run.profile());
    header.setCompleted(run.completed());
    header.setInterrupted(run.interrupted());
    header.setEndReason(run.endReason());
    header.setEndLimit(run.endLimit());
    return header;
}

} // namespace

RunSummary::RunSummary(AnalysisRun header, size_t sampleCount, double duration,
                       std::optional<RunFigure> headline, std::vector<RunFigure> figures)
    : m_header(std::move(header)), m_sampleCount(sampleCount), m_duration(duration),
      m_headline(std::move(headline)), m_figures(std::move(figures))
{
}

RunSummary RunSummary::of(const AnalysisRun& run)
{
    return of(run, RunAnalysis::of(run));
}

RunSummary RunSummary::of(const AnalysisRun& run, const RunAnalysis& analysis)
{
    return RunSummary(headerOf(run), run.samples().count(), run.duration(), analysis.headline,
                      analysis.allFigures());
}

bool RunSummary::describes(const AnalysisRun& run) const
{
    return run.id() == id() && run.samples().count() == m_sampleCount &&
           run.duration() == m_duration;
}

} // namespace corvane
