#pragma once

#include "domain/same_thrust.h"
#include "domain/step_comparison.h"
#include "l10n/s.h"

#include <optional>

#include <QColor>
#include <QString>

namespace corvane {

// How a compared quantity reads in a table: its name, its unit and its decimals.
struct QuantityLook {
    QString name;
    QString unit;
    int decimals;

    // "Thrust, g"
    QString head() const { return name + QStringLiteral(", ") + unit; }
    // The value with the look's decimals; "—" for none.
    QString valueText(const std::optional<double>& value) const;
    // "+12.3"; "—" for none.
    QString changeText(const std::optional<double>& change) const;

    static QuantityLook of(const S& s, ComparedQuantity quantity);
    static QuantityLook of(const S& s, ThrustQuantity quantity);
};

// Better in the success colour, worse in the danger colour, anything else muted.
QColor verdictColour(std::optional<StepVerdict> verdict);

} // namespace corvane
