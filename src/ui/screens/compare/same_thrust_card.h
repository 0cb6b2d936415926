#pragma once

#include "domain/same_thrust.h"
#include "run_columns_cards.h"

namespace corvane {

// "At the same thrust": at each thrust every run reached, what each run needed (throttle,
// current, power, efficiency), and under each compared run's value its change from the
// baseline in the colour of whether it is better. When the runs' thrusts never meet it says
// so; hidden when a run has no settled step with a thrust at all.
class SameThrustCard : public RunColumnsCard {
    Q_OBJECT

public:
    using RunColumnsCard::RunColumnsCard;

    // `heads`: a column head per run, the baseline first.
    void setThrusts(const S& s, const SameThrust& same, const QStringList& heads,
                    const DisplayUnits& units);
    void setRuns(const S& s, const RunSet& runs, const DisplayUnits& units);
};

} // namespace corvane
