/*
 * Reads a run's columns index by index and pairs their entries into the points charts draw.
 * `SeriesColumn` gives each series the same shape, an optional double, so a builder can test its
 * values in one loop and skip an index where one is missing. The loops run upwards to `count()`,
 * which keeps the points in sample order.
 */
#include "chart_points.h"

#include <algorithm>

namespace corvane {

namespace {

// One column of a run read in place: an hour of samples is walked once per chart without
// copying it into a list of optionals first.
class SeriesColumn {
public:
    SeriesColumn(const RunSamples& samples, MetricSeries series)
        : m_samples(samples), m_series(series)
    {
    }

    // Throttle has its own bounds check and rpm is turned from an integer into a double, so
    // callers see one type whatever the series.
    std::optional<double> at(size_t index) const
    {
        switch (m_series) {
        case MetricSeries::throttle:
            if (index < m_samples.throttle.size())
                return m_samples.throttle[index];
            return std::nullopt;
        case MetricSeries::voltage:
            return m_samples.voltage.at(index);
        case MetricSeries::current:
            return m_samples.current.at(index);
        case MetricSeries::power:
            return m_samples.power.at(index);
        case MetricSeries::rpm:
            if (const std::optional<qint64> rpm = m_samples.rpm.at(index))
                return double(*rpm);
            return std::nullopt;
        case MetricSeries::thrust:
            return m_samples.thrust.at(index);
        case MetricSeries::escTemp:
            return m_samples.escTemp.at(index);
        case MetricSeries::motorTemp:
            return m_samples.motorTemp.at(index);
        }
        // A new `MetricSeries` value needs a case above: reaching this point is undefined
        // behaviour.
        Q_UNREACHABLE();
    }

private:
    // Held by reference, so the samples must outlive the column.
    const RunSamples& m_samples;
    MetricSeries m_series;
};

// (x, thrust / power) wherever power is above 0.
XyPoints efficiencyAgainst(const AnalysisRun& run, MetricSeries x)
{
    const RunSamples& samples = run.samples();
    const SeriesColumn xs(samples, x), thrust(samples, MetricSeries::thrust),
        power(samples, MetricSeries::power);
    XyPoints points;
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> at = xs.at(i), f = thrust.at(i), p = power.at(i);
        // The test on power guards the division: thrust 500 at power 100 gives 5, while a power of
        // 0 gives no point rather than an infinity.
        if (at && f && p && *p > 0)
            points.emplace_back(*at, *f / *p);
    }
    return points;
}

} // namespace

XyPoints timePointsOf(const AnalysisRun& run, MetricSeries series)
{
    const RunSamples& samples = run.samples();
    const SeriesColumn values(samples, series);
    XyPoints points;
    points.reserve(samples.count());
    for (size_t i = 0; i < samples.count(); ++i) {
        // Timestamps are indexed without a check, so there must be one for each index below
        // `count()`.
        if (const std::optional<double> value = values.at(i))
            points.emplace_back(samples.timestamps[i], *value);
    }
    return points;
}

XyPoints seriesPointsOf(const AnalysisRun& run, MetricSeries x, MetricSeries y)
{
    const RunSamples& samples = run.samples();
    const SeriesColumn xs(samples, x), ys(samples, y);
    XyPoints points;
    points.reserve(samples.count());
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> xValue = xs.at(i), yValue = ys.at(i);
        if (xValue && yValue)
            points.emplace_back(*xValue, *yValue);
    }
    return points;
}

XyPoints efficiencyPointsOf(const AnalysisRun& run)
{
    return efficiencyAgainst(run, MetricSeries::throttle);
}

XyPoints efficiencyByThrustPointsOf(const AnalysisRun& run)
{
    return efficiencyAgainst(run, MetricSeries::thrust);
}

XyPoints motorVoltagePointsOf(const AnalysisRun& run)
{
    const RunSamples& samples = run.samples();
    const SeriesColumn throttle(samples, MetricSeries::throttle),
        voltage(samples, MetricSeries::voltage), rpm(samples, MetricSeries::rpm);
    XyPoints points;
    for (size_t i = 0; i < samples.count(); ++i) {
        const std::optional<double> t = throttle.at(i), v = voltage.at(i), r = rpm.at(i);
        // Throttle is in percent, so 20 V at a throttle of 50 is plotted at 10 V.
        if (t && v && r && *t > 0 && *r > 0)
            points.emplace_back(*v * *t / 100, *r);
    }
    return points;
}

} // namespace corvane
