#pragma once

#include "domain/figures_across_runs.h"
#include "domain/run_figure.h"
#include "domain/same_thrust.h"
#include "domain/steady_steps.h"
#include "domain/steps_across_runs.h"
#include "l10n/s.h"
#include "state/report_list.h"

#include <optional>
#include <vector>

namespace corvane {

// Two to six stored runs on one compare page, each analysed once: its figures, headline and
// settled steps. The first run is the baseline; making another the baseline moves it to the
// front and the rest keep their order, and only what compares the runs is worked out again.
class RunSet {
public:
    // At least two runs.
    explicit RunSet(std::vector<StoredRun> runs);

    size_t size() const { return m_runs.size(); }
    const AnalysisRun& run(size_t at) const { return *m_runs.at(at).stored; }
    const StoredRun& stored(size_t at) const { return m_runs.at(at).stored; }
    // The run's place among the runs as they were given, which its colour keeps.
    int pickIndex(size_t at) const { return m_runs.at(at).pick; }
    const std::optional<RunFigure>& headline(size_t at) const { return m_runs.at(at).headline; }
    const SteadySteps& steps(size_t at) const { return m_steps.at(at); }

    // Every run holds the baseline's program.
    bool oneProgram() const;
    // Every run is on the baseline's device.
    bool oneDevice() const;

    const std::vector<FigureAcrossRuns>& figures() const { return m_figures; }
    // Empty unless the runs hold one program.
    const StepsAcrossRuns& throttles() const { return m_throttles; }
    const SameThrust& thrusts() const { return m_thrusts; }

    void makeBaseline(size_t at);

    // A run's name in a column head or a legend: its test name when every run has a name of
    // its own, else its start when every run is on one device, else its device and the date.
    QString labelOf(const S& s, size_t at) const;

private:
    struct Member {
        StoredRun stored;
        int pick;
        std::optional<RunFigure> headline;
        std::vector<RunFigure> figures;
    };

    void compare();
    bool namedApart() const;

    std::vector<Member> m_runs;
    std::vector<SteadySteps> m_steps; // in the order of m_runs
    std::vector<FigureAcrossRuns> m_figures;
    StepsAcrossRuns m_throttles;
    SameThrust m_thrusts;
};

} // namespace corvane
