#pragma once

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
