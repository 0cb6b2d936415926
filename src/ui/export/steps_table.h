#pragma once

#include "domain/display_units.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane {

// The report's table of settled steps: the throttle, then each reading that any step holds
// as "mean ± std", the efficiency when any step has one, and the settled samples (n). A
// reading held by fewer samples than its step's n says so in its cell.
struct StepsTable {
    QStringList header; // "Thrust\ng": the label over its unit
    std::vector<QStringList> rows;
    std::vector<double> shares; // relative column widths

    // Thrust, temperatures and efficiency read in `units`.
    static StepsTable of(const S& s, const SteadySteps& steps, const DisplayUnits& units = {});
};

} // namespace corvane
