#include "metric_series.h"

#include "analysis_run.h"
#include "format_fixed.h"

#include <cmath>

namespace corvane {

namespace {

template <typename Read> std::vector<std::optional<double>> column(size_t count, Read read)
{
    std::vector<std::optional<double>> values;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i)
        values.push_back(read(i));
    return values;
}

std::optional<double> realOf(const std::optional<qint64>& value)
{
    if (!value)
        return std::nullopt;
    return double(*value);
}

} // namespace

const MetricSeriesAttributes& attributesOf(MetricSeries series)
{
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

std::vector<std::optional<double>> valuesOf(MetricSeries series, const AnalysisRun& run)
{
    const RunSamples& samples = run.samples();
    const size_t count = samples.count();
    switch (series) {
    case MetricSeries::throttle:
        return column(count, [&](size_t i) {
            return i < samples.throttle.size() ? std::optional(samples.throttle[i]) : std::nullopt;
        });
    case MetricSeries::voltage:
        return column(count, [&](size_t i) { return samples.voltage.at(i); });
    case MetricSeries::current:
        return column(count, [&](size_t i) { return samples.current.at(i); });
    case MetricSeries::power:
        return column(count, [&](size_t i) { return samples.power.at(i); });
    case MetricSeries::rpm:
        return column(count, [&](size_t i) { return realOf(samples.rpm.at(i)); });
    case MetricSeries::thrust:
        return column(count, [&](size_t i) { return samples.thrust.at(i); });
    case MetricSeries::escTemp:
        return column(count, [&](size_t i) { return samples.escTemp.at(i); });
    case MetricSeries::motorTemp:
        return column(count, [&](size_t i) { return samples.motorTemp.at(i); });
    }
    Q_UNREACHABLE();
}

QString format(MetricSeries series, std::optional<double> value)
{
    if (!value)
        return QStringLiteral("—");
    const int decimals = attributesOf(series).decimals;
    const double magnitude = std::fabs(*value);
    if (magnitude >= 1000)
        return formatFixed(*value, 0);
    if (magnitude >= 100)
        return formatFixed(*value, decimals > 0 ? 1 : 0);
    return formatFixed(*value, decimals);
}

std::vector<MetricSeries> focusOf(AnalyzeMode mode)
{
    using M = MetricSeries;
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
    return series == MetricSeries::escTemp || series == MetricSeries::motorTemp;
}

} // namespace corvane
