/*
 * Shows the same-thrust table, or a subtitle saying that the runs share no thrust; setRuns derives
 * the thrusts and heads from a run set and passes them to setThrusts.
 */
#include "same_thrust_card.h"

#include "l10n/compare_texts.h"
#include "run_set.h"

namespace corvane {

void SameThrustCard::setThrusts(const S& s, const SameThrust& same, const QStringList& heads,
                                const DisplayUnits& units)
{
    setTitle(compareSameThrust(s));
    // A single run has nothing to be compared with, so at least two ranges are needed.
    setVisible(same.everyRunHasThrust() && same.ranges.size() >= 2);
    setSubtitle(same.shared ? compareSameThrustNote(s) : compareNoSharedThrust(s));
    showTable(RunSetTable::thrusts(s, same, heads, units));
}

void SameThrustCard::setRuns(const S& s, const RunSet& runs, const DisplayUnits& units)
{
    setThrusts(s, runs.thrusts(), RunSetTable::runHeads(s, runs), units);
}

} // namespace corvane
