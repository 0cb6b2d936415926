/*
 * Keeps the recent live samples and prepares them for plotting. add dates each sample against the
 * first one's timestamp and drops the oldest beyond capacity; window copies the last minute from
 * the back of the queue and thins it if it is long. The origin outlives the sample that set it, so
 * times keep counting from there until clear.
 */
#include "telemetry_history.h"

#include "plot_thinning.h"

#include <algorithm>
#include <cmath>

namespace corvane {

std::optional<double> readingOf(MetricSeries series, const TelemetrySample& sample)
{
    const TelemetryData& data = sample.data;
    switch (series) {
    case MetricSeries::throttle:
        return sample.throttle;
    case MetricSeries::voltage:
        return data.voltage;
    case MetricSeries::current:
        return data.current;
    case MetricSeries::power:
        return data.power;
    case MetricSeries::rpm:
        return data.rpm ? std::optional<double>(double(*data.rpm)) : std::nullopt;
    case MetricSeries::thrust:
        return data.thrust;
    case MetricSeries::escTemp:
        return data.escTemp;
    case MetricSeries::motorTemp:
        return data.motorTemp;
    }
    Q_UNREACHABLE();
}

namespace {

constexpr double windowSeconds = 60;
constexpr size_t thinningThreshold = 120;

} // namespace

void TelemetryHistory::add(const TelemetryData& sample, double throttle)
{
    if (!m_origin)
        m_origin = sample.timestamp;
    const double t = double(m_origin->msecsTo(sample.timestamp)) / 1000;
    m_samples.push_back(TelemetrySample{t, sample, throttle});
    while (m_samples.size() > capacity)
        m_samples.pop_front();
}

std::vector<TelemetrySample> TelemetryHistory::window() const
{
    if (m_samples.empty())
        return {};
    const double now = m_samples.back().t;
    // The trailing run of samples inside the last minute.
    auto first = m_samples.end();
    // Walking back from the newest stops at the first sample that is too old: with now at 100,
    // samples from t = 40 on are taken.
    while (first != m_samples.begin() && std::prev(first)->t >= now - windowSeconds)
        --first;
    std::vector<TelemetrySample> recent(first, m_samples.end());
    if (recent.size() <= thinningThreshold)
        return recent;
    const double width = PlotThinning::bucketWidth(recent.back().t - recent.front().t);
    if (width <= 0)
        return recent;

    std::vector<TelemetrySample> thinned;
    std::optional<double> keptBucket;
    size_t lastKept = 0;
    for (size_t i = 0; i < recent.size(); ++i) {
        // Buckets are counted from the history's zero, not the window's start, so for a given
        // width their edges stay put as the window slides. With width 0.5, 10.2 and 10.4 share
        // bucket 20.
        const double bucket = std::floor(recent[i].t / width);
        // An empty keptBucket differs from any number, so the first sample is kept.
        if (bucket != keptBucket) {
            thinned.push_back(recent[i]);
            keptBucket = bucket;
            lastKept = i;
        }
    }
    // The newest reading is always shown.
    if (lastKept != recent.size() - 1)
        thinned.push_back(recent.back());
    return thinned;
}

void TelemetryHistory::clear()
{
    m_samples.clear();
    m_origin.reset();
}

} // namespace corvane
