/*
 * Holds the compared runs and works out what they share. The constructor analyses each run once,
 * and `compare` derives the figures, throttles and thrusts across runs from those results, then
 * and again after a change of baseline. The runs and their steps sit in two vectors matched by
 * index with the baseline at 0, so any reordering must move both alike and end in `compare`.
 */
#include "run_set.h"

#include "domain/run_analysis.h"
#include "l10n/formats.h"
#include "l10n/run_texts.h"

#include <algorithm>

#include <QStringList>

namespace corvane {

RunSet::RunSet(std::vector<StoredRun> runs)
{
    for (StoredRun& stored : runs) {
        const RunAnalysis analysis = RunAnalysis::of(*stored);
        m_steps.push_back(SteadySteps::of(stored->samples()));
        // The run is moved away here, so its analysis and steps are taken before. The size is read
        // before the push, which numbers the runs 0, 1, 2 as given.
        m_runs.push_back(Member{std::move(stored), int(m_runs.size()), analysis.headline,
                                analysis.allFigures()});
    }
    compare();
}

bool RunSet::oneProgram() const
{
    return std::all_of(m_runs.begin(), m_runs.end(), [&](const Member& member) {
        return member.stored->mode() == run(0).mode();
    });
}

bool RunSet::oneDevice() const
{
    return std::all_of(m_runs.begin(), m_runs.end(), [&](const Member& member) {
        return member.stored->deviceLabel() == run(0).deviceLabel();
    });
}

void RunSet::makeBaseline(size_t at)
{
    if (at == 0 || at >= m_runs.size())
        return;
    // Rotates the front part by one: with `at` 2, A B C D becomes C A B D.
    std::rotate(m_runs.begin(), m_runs.begin() + qsizetype(at), m_runs.begin() + qsizetype(at) + 1);
    std::rotate(m_steps.begin(), m_steps.begin() + qsizetype(at),
                m_steps.begin() + qsizetype(at) + 1);
    compare();
}

QString RunSet::labelOf(const S& s, size_t at) const
{
    const AnalysisRun& shown = run(at);
    if (namedApart())
        return shown.name();
    if (oneDevice())
        return formatStamp(s, shown.startTime());
    return deviceLabel(s, shown) + QStringLiteral(" · ") + formatDate(s, shown.startTime());
}

bool RunSet::namedApart() const
{
    QStringList names;
    for (const Member& member : m_runs) {
        // One unnamed run or one repeated name rules out names for the whole set, so labels are of
        // one kind.
        if (!member.stored->isNamed() || names.contains(member.stored->name()))
            return false;
        names << member.stored->name();
    }
    return true;
}

void RunSet::compare()
{
    std::vector<std::vector<RunFigure>> figures;
    for (const Member& member : m_runs)
        figures.push_back(member.figures);
    m_figures = figuresAcrossRuns(figures);
    m_throttles = oneProgram() ? StepsAcrossRuns::of(m_steps) : StepsAcrossRuns{};
    m_thrusts = SameThrust::of(m_steps);
}

} // namespace corvane
