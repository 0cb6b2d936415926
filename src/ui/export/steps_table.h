#pragma once

#include "domain/display_units.h"
#include "domain/propeller_coefficients.h"
#include "domain/steady_steps.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane {

// The report's table of settled steps: the throttle, then each reading that any step holds
// as "mean ± std", the normalised thrust, the efficiency, Ct and FM when any step has them,
// and the settled samples (n). A reading held by fewer samples than its step's n says so in
// its cell. The notes say what the coefficients were computed with; the readings alone
// have none.
struct StepsTable {
    QStringList header; // "Thrust\ng": the label over its unit
    std::vector<QStringList> rows;
    std::vector<double> shares; // relative column widths
    std::vector<QString> notes;

    // A page too narrow for every column takes the readings (with the efficiency and n) and
    // the coefficients (the normalised thrust, Ct and FM) as two tables, each by throttle.
    enum class Columns { all, readings, coefficients };

    // Thrust, temperatures and efficiency read in `units`.
    static StepsTable of(const S& s, const SteadySteps& steps,
                         const PropellerCoefficients& coefficients, const DisplayUnits& units = {},
                         Columns which = Columns::all);
};

} // namespace corvane
