/*
 * Holds the fixed attributes of the recorded series, reads their values out of a run's samples and
 * formats them for display. The formatters share decimalsBySize, which starts from the decimals in
 * the attribute table and drops them as values grow. Values are stored in each series' own unit;
 * the overloads taking display units convert only at the moment of formatting and fall back to the
 * plain format when there is nothing to convert.
 */
#include "metric_series.h"

#include "analysis_run.h"
#include "format_fixed.h"

#include <cmath>

namespace corvane {

namespace {

// Widens an integer reading to a real so that rpm fits the common return type, keeping absence as
// absence.
std::optional<double> realOf(const std::optional<qint64>& value)
{
    if (!value)
        return std::nullopt;
    return double(*value);
}

} // namespace

const MetricSeriesAttributes& attributesOf(MetricSeries series)
{
    // Rows are picked by the enumerator's numeric value, so they must stay in the order of
    // MetricSeries; swapping two would silently give a series another's unit and colour. The table
    // is built once, on first use, and the returned references stay valid until the program ends.
    static const std::array<MetricSeriesAttributes, 8> attributes{{
        {QStringLiteral("Throttle"), Unit::percent, 0x6965E6, 1, 0.5, std::nullopt},
        {QStringLiteral("Voltage"), Unit::volt, 0x00A7A7, 2, 0.15, std::nullopt},
        {QStringLiteral("Current"), Unit::ampere, 0xA09600, 2, 0.4, std::nullopt},
        {QStringLiteral("Power"), Unit::watt, 0x0093E6, 1, 8.0, std::nullopt},
        {QStringLiteral("Speed"), Unit::rpm, 0x009253, 0, 120.0, std::nullopt},
        {QStringLiteral("Thrust"), Unit::gram, 0xB545AE, 1, 6.0, std::nullopt},
        {QStringLiteral("ESC temp"), Unit::celsius, 0xEF546C, 1, 0.6, 70.0},
        {QStringLiteral("Motor temp"), Unit::celsius, 0xB36300, 1, 0.6, 70.0},
    }};
    return attributes.at(size_t(series));
}

std::optional<double> valueAt(MetricSeries series, const RunSamples& samples, size_t index)
{
    switch (series) {
    case MetricSeries::throttle:
        // The throttle column holds plain numbers, not optionals, so the bound is tested here and
        // the value wrapped.
        return index < samples.throttle.size() ? std::optional(samples.throttle[index])
                                               : std::nullopt;
    case MetricSeries::voltage:
        return samples.voltage.at(index);
    case MetricSeries::current:
        return samples.current.at(index);
    case MetricSeries::power:
        return samples.power.at(index);
    case MetricSeries::rpm:
        return realOf(samples.rpm.at(index));
    case MetricSeries::thrust:
        return samples.thrust.at(index);
    case MetricSeries::escTemp:
        return samples.escTemp.at(index);
    case MetricSeries::motorTemp:
        return samples.motorTemp.at(index);
    }
    Q_UNREACHABLE();
}

std::vector<std::optional<double>> valuesOf(MetricSeries series, const AnalysisRun& run)
{
    const RunSamples& samples = run.samples();
    // The sample count sets the length, not the column's own size, so the columns of one run stay
    // aligned index by index.
    const size_t count = samples.count();
    std::vector<std::optional<double>> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i)
        values.push_back(valueAt(series, samples, i));
    return values;
}

namespace {

// The decimals a reading of the series gets by its size: none from 1000 on; one from 100 on
// (none for a series without decimals); the series' own below 100.
int decimalsBySize(MetricSeries series, double value)
{
    const int decimals = attributesOf(series).decimals;
    // Sized by magnitude, so -150 gets as many decimals as 150. The value is tested before
    // rounding: a voltage of 99.996 still counts as below 100 and keeps two decimals.
    const double magnitude = std::fabs(value);
    if (magnitude >= 1000)
        return 0;
    if (magnitude >= 100)
        return decimals > 0 ? 1 : 0;
    return decimals;
}

} // namespace

QString format(MetricSeries series, std::optional<double> value)
{
    if (!value)
        return QStringLiteral("—");
    return formatFixed(*value, decimalsBySize(series, *value));
}

QString format(MetricSeries series, std::optional<double> value, const DisplayUnits& units)
{
    // Without a value or a conversion the two-argument format decides, so the dash for absence is
    // written in one place.
    const Unit stored = attributesOf(series).unit;
    if (!value || !units.converts(stored))
        return format(series, value);
    // Sizing a temperature after conversion matters near a threshold: 40 °C shown as 104 °F passes
    // 100.
    const double shown = units.valueOf(stored, *value);
    // A thrust keeps the resolution its grams would show; a temperature is sized as shown.
    const int decimals = stored == Unit::gram
                             ? units.decimalsOf(stored, decimalsBySize(series, *value))
                             : decimalsBySize(series, shown);
    return formatFixed(shown, decimals);
}

QString formatDifference(MetricSeries series, std::optional<double> value,
                         const DisplayUnits& units)
{
    const Unit stored = attributesOf(series).unit;
    if (!value || !units.converts(stored))
        return format(series, value);
    // Both kinds of series take their decimals from the stored difference here, unlike a reading,
    // where a temperature is sized after conversion.
    return formatFixed(units.differenceOf(stored, *value),
                       units.decimalsOf(stored, decimalsBySize(series, *value)));
}

std::vector<MetricSeries> focusOf(AnalyzeMode mode)
{
    using M = MetricSeries;
    // Without a default case the compiler can warn when a new mode has no focus; running past the
    // switch is undefined behaviour.
    switch (mode) {
    case AnalyzeMode::sweep:
    case AnalyzeMode::manual:
        return {M::throttle, M::thrust, M::current};
    case AnalyzeMode::step:
        return {M::throttle, M::thrust, M::rpm};
    case AnalyzeMode::endurance:
        return {M::thrust, M::escTemp, M::motorTemp};
    case AnalyzeMode::ir:
        return {M::current, M::voltage};
    case AnalyzeMode::kv:
        return {M::throttle, M::rpm, M::voltage};
    case AnalyzeMode::thermal:
        return {M::escTemp, M::motorTemp, M::throttle};
    case AnalyzeMode::mapping:
        return {M::throttle, M::thrust, M::rpm, M::current};
    case AnalyzeMode::efficiency:
        return {M::throttle, M::thrust, M::power};
    }
    Q_UNREACHABLE();
}

bool canBeNegative(MetricSeries series)
{
    // Refers to the stored unit, where temperatures are in Celsius and pass below zero at
    // freezing.
    return series == MetricSeries::escTemp || series == MetricSeries::motorTemp;
}

} // namespace corvane
