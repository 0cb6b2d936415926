#pragma once

#include "analysis_run.h"
#include "figure_trace.h"

#include <optional>
#include <vector>

#include <QDateTime>

namespace corvane {

// Every figure of one kind of program followed across stored runs, oldest run first.
struct TestHistory {
    std::vector<AnalysisRun> runs;   // of the kind, ascending by start
    std::vector<FigureTrace> traces; // in the order their keys were first met

    // Runs of other kinds are left out; a figure that never had a value gets no trace.
    static TestHistory of(AnalyzeMode mode, const std::vector<AnalysisRun>& runs);

    // One run's start and figures, for a caller that has the figures already.
    struct FiguresOfRun {
        QDateTime start;
        std::vector<RunFigure> figures;
    };
    // The traces of runs given oldest first.
    static std::vector<FigureTrace> tracesOf(const std::vector<FiguresOfRun>& runs);

    // None without runs.
    std::optional<QDateTime> firstRun() const;
    std::optional<QDateTime> lastRun() const;
};

} // namespace corvane
