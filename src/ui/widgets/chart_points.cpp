/*
 * Turns the sample columns of a run into lists of points for charts. Columns are matched by sample
 * index, and an index at which a needed value is absent gives no point, so a list can be shorter
 * than the run. The two general builders go through pairsOf, while the efficiency and motor
 * voltage lists compute a value from three columns themselves.
 */
#include "chart_points.h"

#include <algorithm>

namespace corvane {

namespace {

using Column = std::vector<std::optional<double>>;

Column timestampsOf(const AnalysisRun& run)
{
    // Widens the plain doubles to optionals, so that pairsOf can treat time like any other column.
    const std::vector<double>& timestamps = run.samples().timestamps;
    return Column(timestamps.begin(), timestamps.end());
}

} // namespace

XyPoints pairsOf(const Column& xs, const Column& ys)
{
    XyPoints points;
    // The shorter column sets the count, which keeps the index inside both; an empty column gives
    // no points.
    const size_t count = std::min(xs.size(), ys.size());
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (xs[i] && ys[i])
            points.emplace_back(*xs[i], *ys[i]);
    }
    return points;
}

XyPoints timePointsOf(const AnalysisRun& run, MetricSeries series)
{
    return pairsOf(timestampsOf(run), valuesOf(series, run));
}

XyPoints seriesPointsOf(const AnalysisRun& run, MetricSeries x, MetricSeries y)
{
    return pairsOf(valuesOf(x, run), valuesOf(y, run));
}

XyPoints efficiencyPointsOf(const AnalysisRun& run)
{
    const Column throttle = valuesOf(MetricSeries::throttle, run);
    const Column thrust = valuesOf(MetricSeries::thrust, run);
    const Column power = valuesOf(MetricSeries::power, run);
    XyPoints points;
    for (size_t i = 0; i < throttle.size(); ++i) {
        // A power of zero or less is skipped, which also keeps the division defined; a thrust of
        // 600 at a power of 100 gives 6.
        if (throttle[i] && thrust[i] && power[i] && *power[i] > 0)
            points.emplace_back(*throttle[i], *thrust[i] / *power[i]);
    }
    return points;
}

XyPoints motorVoltagePointsOf(const AnalysisRun& run)
{
    const Column throttle = valuesOf(MetricSeries::throttle, run);
    const Column voltage = valuesOf(MetricSeries::voltage, run);
    const Column rpm = valuesOf(MetricSeries::rpm, run);
    XyPoints points;
    for (size_t i = 0; i < throttle.size(); ++i) {
        // Throttle is a percentage, so 50 at 16 volts gives a point at 8 volts. Samples at zero
        // throttle or with the motor still are left out.
        if (throttle[i] && voltage[i] && rpm[i] && *throttle[i] > 0 && *rpm[i] > 0)
            points.emplace_back(*voltage[i] * *throttle[i] / 100, *rpm[i]);
    }
    return points;
}

} // namespace corvane
