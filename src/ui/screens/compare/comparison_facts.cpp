/*
 * Asks a run pair each of its questions once and stores the answers, with the better and worse
 * figures counted.
 */
#include "comparison_facts.h"

#include <algorithm>

namespace corvane {

ComparisonFacts ComparisonFacts::of(const RunComparison& pair)
{
    ComparisonFacts facts;
    facts.figures = pair.figures();
    facts.settings = pair.settings();
    facts.changedSettings = pair.changedSettings();
    // Counts in the stored figures, so they must be filled first. Figures with another verdict
    // enter neither total.
    const auto count = [&facts](DeltaVerdict verdict) {
        return int(
            std::count_if(facts.figures.begin(), facts.figures.end(),
                          [verdict](const FigureDelta& d) { return d.verdict() == verdict; }));
    };
    facts.better = count(DeltaVerdict::better);
    facts.worse = count(DeltaVerdict::worse);
    facts.sameDevice = pair.sameDevice();
    facts.sameBench = pair.sameBench();
    facts.apart = pair.apart();
    return facts;
}

} // namespace corvane
