#pragma once

#include "run_figure.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// How one figure changed from the reference run to the one compared with it.
enum class DeltaVerdict { better, worse, moved, same, unknown };

// One figure of two runs side by side; every change is run b's value minus run a's.
struct FigureDelta {
    QString key{};
    std::vector<double> labelArgs{};
    QString label{}; // English
    Unit unit = Unit::none;
    FigureTrend trend = FigureTrend::neutral;
    QString displayA{}; // "—" when run a has no such figure
    QString displayB{};
    QString numberA{}; // the figures' numbers without their unit (RunFigure::number)
    QString numberB{};
    std::optional<double> valueA{};
    std::optional<double> valueB{};

    // None unless both runs have a value.
    std::optional<double> change() const;
    // The change as a fraction of |valueA| (0.05 is 5 %); none when valueA is 0.
    std::optional<double> relative() const;
    // Unknown without a change; the same within 1 % of a non-zero reference or with no
    // change at all; otherwise better or worse by the figure's direction, moved when it has
    // none.
    DeltaVerdict verdict() const;
    // "+12.5 g", with the stored unit symbol
    std::optional<QString> changeText() const;
    // "−4.2 %"
    std::optional<QString> relativeText() const;

    // One figure of two runs, either of which may lack it: key, label, unit and trend come
    // from `described`, a missing side reads "—".
    static FigureDelta between(const RunFigure& described, const RunFigure* a, const RunFigure* b);

    bool operator==(const FigureDelta&) const = default;
};

} // namespace corvane
