#include "quantity_look.h"

#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "ui/theme/theme_colors.h"

namespace corvane {

namespace {

QuantityLook seriesLook(const S& s, MetricSeries series)
{
    return {seriesLabel(s, series), seriesUnit(s, series), attributesOf(series).decimals};
}

QuantityLook efficiencyLook(const S& s)
{
    return {stepText(s, StepText::efficiency), stepText(s, StepText::efficiencyUnit), 2};
}

} // namespace

QString QuantityLook::valueText(const std::optional<double>& value) const
{
    return value ? formatFixed(*value, decimals) : QStringLiteral("—");
}

QString QuantityLook::changeText(const std::optional<double>& change) const
{
    return change ? formatSigned(*change, decimals) : QStringLiteral("—");
}

QuantityLook QuantityLook::of(const S& s, ComparedQuantity quantity)
{
    switch (quantity) {
    case ComparedQuantity::thrust:
        return seriesLook(s, MetricSeries::thrust);
    case ComparedQuantity::power:
        return seriesLook(s, MetricSeries::power);
    case ComparedQuantity::efficiency:
        return efficiencyLook(s);
    }
    Q_UNREACHABLE();
}

QuantityLook QuantityLook::of(const S& s, ThrustQuantity quantity)
{
    switch (quantity) {
    case ThrustQuantity::throttle:
        return seriesLook(s, MetricSeries::throttle);
    case ThrustQuantity::current:
        return seriesLook(s, MetricSeries::current);
    case ThrustQuantity::power:
        return seriesLook(s, MetricSeries::power);
    case ThrustQuantity::efficiency:
        return efficiencyLook(s);
    }
    Q_UNREACHABLE();
}

QColor verdictColour(std::optional<StepVerdict> verdict)
{
    if (!verdict || *verdict == StepVerdict::withinNoise)
        return ThemeColors::textMuted();
    return *verdict == StepVerdict::better ? ThemeColors::success() : ThemeColors::danger();
}

} // namespace corvane
