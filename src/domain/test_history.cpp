/*
 * Selects the runs of one mode, puts them in time order and turns their figures into one trace per
 * figure key. The sort has to come first, because tracesOf() appends readings in the order it
 * receives the runs, and firstRun() and lastRun() simply take the two ends of the sorted list.
 */
#include "test_history.h"

#include "run_analysis.h"

#include <algorithm>

namespace corvane {

TestHistory TestHistory::of(AnalyzeMode mode, const std::vector<AnalysisRun>& runs)
{
    TestHistory history;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(history.runs),
                 [&](const AnalysisRun& run) { return run.mode() == mode; });
    // Stable, so runs that share a start time stay in the order the caller passed them.
    std::stable_sort(history.runs.begin(), history.runs.end(),
                     [](const AnalysisRun& a, const AnalysisRun& b) {
                         return a.startMicros() < b.startMicros();
                     });

    std::vector<FiguresOfRun> figures;
    figures.reserve(history.runs.size());
    for (const AnalysisRun& run : history.runs)
        figures.push_back({run.startTime(), RunAnalysis::of(run).allFigures()});
    history.traces = tracesOf(figures);
    return history;
}

std::vector<FigureTrace> TestHistory::tracesOf(const std::vector<FiguresOfRun>& runs)
{
    // Every key met, in first-met order; a trace's description comes from its first figure
    // even when that figure had no value.
    std::vector<FigureTrace> met;
    for (const FiguresOfRun& run : runs) {
        for (const RunFigure& figure : run.figures) {
            auto trace = std::find_if(met.begin(), met.end(), [&](const FigureTrace& candidate) {
                return candidate.key == figure.key;
            });
            if (trace == met.end()) {
                met.push_back(FigureTrace{
                    figure.key, figure.label, figure.labelArgs, figure.unit, figure.trend, {}});
                // push_back may have reallocated the vector and invalidated the iterator, so it is
                // taken afresh.
                trace = met.end() - 1;
            }
            // A figure without a value still claims its key's place and description above. If run
            // 1 lacks the value and run 2 has 5, the trace sits where run 1 put it and holds the
            // single reading 5.
            if (figure.value)
                trace->readings.push_back(
                    FigureReading{run.start, *figure.value, figure.display, figure.number});
        }
    }
    // Dropped only now, since a trace that is empty after one run may gain a reading from a later
    // one.
    std::vector<FigureTrace> traces;
    std::copy_if(met.begin(), met.end(), std::back_inserter(traces),
                 [](const FigureTrace& trace) { return !trace.readings.empty(); });
    return traces;
}

std::optional<QDateTime> TestHistory::firstRun() const
{
    if (runs.empty())
        return std::nullopt;
    return runs.front().startTime();
}

std::optional<QDateTime> TestHistory::lastRun() const
{
    if (runs.empty())
        return std::nullopt;
    return runs.back().startTime();
}

} // namespace corvane
