/*
 * Decides how a compared quantity is named, converted and rounded in the tables, and which colour
 * a step verdict gets. Both `of` overloads map their own enum onto a metric series, except for
 * efficiency, which takes its look from texts and a unit of its own. A look keeps its own copy of
 * the display units, so the numbers it formats later are in the units its head was made with.
 */
#include "quantity_look.h"

#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "ui/theme/theme_colors.h"

namespace corvane {

namespace {

QuantityLook seriesLook(const S& s, const DisplayUnits& units, MetricSeries series)
{
    const MetricSeriesAttributes& attributes = attributesOf(series);
    // The braces fill the struct by position, so these values must keep the order of its members.
    return {seriesLabel(s, series), seriesUnit(s, units, series), attributes.unit,
            units.decimalsOf(attributes.unit, attributes.decimals), units};
}

QuantityLook efficiencyLook(const S& s, const DisplayUnits& units)
{
    return {stepText(s, StepText::efficiency), efficiencyUnitText(s, units), Unit::gramPerWatt,
            units.decimalsOf(Unit::gramPerWatt, 2), units};
}

} // namespace

QString QuantityLook::valueText(const std::optional<double>& value) const
{
    return value ? formatFixed(units.valueOf(stored, *value), decimals) : QStringLiteral("—");
}

QString QuantityLook::changeText(const std::optional<double>& change) const
{
    // A change is converted as a difference, not as a value. The two part wherever a unit's scale
    // has an offset: 10 °C reads 50 °F, but a rise of 10 °C is a rise of 18 °F.
    return change ? formatSigned(units.differenceOf(stored, *change), decimals)
                  : QStringLiteral("—");
}

QuantityLook QuantityLook::of(const S& s, const DisplayUnits& units, ComparedQuantity quantity)
{
    switch (quantity) {
    case ComparedQuantity::thrust:
        return seriesLook(s, units, MetricSeries::thrust);
    case ComparedQuantity::power:
        return seriesLook(s, units, MetricSeries::power);
    case ComparedQuantity::efficiency:
        return efficiencyLook(s, units);
    }
    // Getting here is undefined behaviour in a release build, so a quantity added to the enum
    // needs a case above.
    Q_UNREACHABLE();
}

QuantityLook QuantityLook::of(const S& s, const DisplayUnits& units, ThrustQuantity quantity)
{
    switch (quantity) {
    case ThrustQuantity::throttle:
        return seriesLook(s, units, MetricSeries::throttle);
    case ThrustQuantity::current:
        return seriesLook(s, units, MetricSeries::current);
    case ThrustQuantity::power:
        return seriesLook(s, units, MetricSeries::power);
    case ThrustQuantity::efficiency:
        return efficiencyLook(s, units);
    }
    Q_UNREACHABLE();
}

QColor verdictColour(std::optional<StepVerdict> verdict)
{
    // The empty verdict is tested first because the comparison after it dereferences the optional.
    if (!verdict || *verdict == StepVerdict::withinNoise)
        return ThemeColors::textMuted();
    return *verdict == StepVerdict::better ? ThemeColors::success() : ThemeColors::danger();
}

} // namespace corvane
