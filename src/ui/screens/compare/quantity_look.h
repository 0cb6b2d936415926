#pragma once

#include "domain/display_units.h"
#include "domain/same_thrust.h"
#include "domain/step_comparison.h"
#include "l10n/s.h"

#include <optional>

#include <QColor>
#include <QString>

namespace corvane {

// How a compared quantity reads in a table: its name, its unit in the chosen units, and
// how a value stored in `stored` with the stored unit's decimals is shown.
struct QuantityLook {
    QString name;
    QString unit;
    Unit stored;
    int decimals;
    DisplayUnits units;

    // "Thrust, g"
    QString head() const { return name + QStringLiteral(", ") + unit; }
    // The value with the look's decimals; "—" for none.
    QString valueText(const std::optional<double>& value) const;
    // "+12.3"; "—" for none.
    QString changeText(const std::optional<double>& change) const;

    static QuantityLook of(const S& s, const DisplayUnits& units, ComparedQuantity quantity);
    static QuantityLook of(const S& s, const DisplayUnits& units, ThrustQuantity quantity);
};

// Better in the success colour, worse in the danger colour, anything else muted.
QColor verdictColour(std::optional<StepVerdict> verdict);

} // namespace corvane
