#pragma once

#include "metric_series.h"
#include "telemetry_data.h"

#include <deque>
#include <optional>
#include <vector>

#include <QDateTime>

namespace corvane {

// One live sample with its time on the history's own clock.
struct TelemetrySample {
    double t; // seconds since the first sample after the last clear
    TelemetryData data;
    double throttle; // commanded percent when it arrived
};

// A series' reading in a live sample: the commanded throttle or the bench's own figure; none
// when the bench did not report it.
std::optional<double> readingOf(MetricSeries series, const TelemetrySample& sample);

// The rolling window of live samples behind the live charts: at most `capacity` samples,
// whatever the sample rate and however long the bench stays connected.
class TelemetryHistory {
public:
    static constexpr size_t capacity = 3000;

    void add(const TelemetryData& sample, double throttle);
    // The last 60 seconds, thinned to the first sample of each plot bucket plus the newest.
    std::vector<TelemetrySample> window() const;
    void clear();

    const std::deque<TelemetrySample>& samples() const { return m_samples; }
    std::optional<QDateTime> origin() const { return m_origin; }

private:
    std::deque<TelemetrySample> m_samples;
    std::optional<QDateTime> m_origin;
};

} // namespace corvane
