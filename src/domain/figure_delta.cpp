/*
 * Compares one figure of two runs by pairing their texts and values, then working out the change,
 * its relative size and a verdict. The calculations build on change(), which yields nothing unless
 * both values exist, and that absence carries through to the relative change, the verdict and the
 * texts. Results are computed afresh on each call from the current fields.
 */
#include "figure_delta.h"

#include "format_signed.h"

#include <cmath>

namespace corvane {

std::optional<double> FigureDelta::change() const
{
    if (!valueA || !valueB)
        return std::nullopt;
    return *valueB - *valueA;
}

std::optional<double> FigureDelta::relative() const
{
    const std::optional<double> difference = change();
    if (!difference || *valueA == 0)
        return std::nullopt;
    // Dividing by the magnitude keeps the sign of the change: going from -10 to -5 is 5 / 10 =
    // 0.5, a rise. The dereference relies on change() having found valueA.
    return *difference / std::fabs(*valueA);
}

DeltaVerdict FigureDelta::verdict() const
{
    const std::optional<double> difference = change();
    if (!difference)
        return DeltaVerdict::unknown;
    // Below 1 % is noise between two runs of the same setup.
    const std::optional<double> fraction = relative();
    // From 200 to 201 is 0.005 and counts as the same, while 200 to 202 is 0.01 and is judged by
    // trend. The zero test is needed for a reference of 0, where relative() gives nothing: 0 to 0
    // is the same, but 0 to 5 is judged.
    if ((fraction && std::fabs(*fraction) < 0.01) || *difference == 0)
        return DeltaVerdict::same;
    switch (trend) {
    case FigureTrend::higherIsBetter:
        return *difference > 0 ? DeltaVerdict::better : DeltaVerdict::worse;
    case FigureTrend::lowerIsBetter:
        return *difference < 0 ? DeltaVerdict::better : DeltaVerdict::worse;
    case FigureTrend::neutral:
        break;
    }
    return DeltaVerdict::moved;
}

std::optional<QString> FigureDelta::changeText() const
{
    const std::optional<double> difference = change();
    if (!difference)
        return std::nullopt;
    const QString text = formatSigned(*difference);
    return unit == Unit::none ? text : text + QLatin1Char(' ') + unitSymbol(unit);
}

std::optional<QString> FigureDelta::relativeText() const
{
    const std::optional<double> fraction = relative();
    if (!fraction)
        return std::nullopt;
    return formatSigned(*fraction * 100, 1) + QStringLiteral(" %");
}

FigureDelta FigureDelta::between(const RunFigure& described, const RunFigure* a, const RunFigure* b)
{
    // The dash stands for a figure the run lacks altogether. A figure that exists without a value
    // keeps its own text, though change() treats both cases alike.
    const QString notSet = QStringLiteral("—");
    return FigureDelta{.key = described.key,
                       .labelArgs = described.labelArgs,
                       .label = described.label,
                       .unit = described.unit,
                       .trend = described.trend,
                       .displayA = a ? a->display : notSet,
                       .displayB = b ? b->display : notSet,
                       .numberA = a ? a->number : notSet,
                       .numberB = b ? b->number : notSet,
                       .valueA = a ? a->value : std::nullopt,
                       .valueB = b ? b->value : std::nullopt};
}

} // namespace corvane
