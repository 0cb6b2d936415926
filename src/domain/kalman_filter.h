#pragma once

#include <optional>
#include <span>
#include <vector>

namespace corvane {

// A one-dimensional Kalman smoother for one series of readings.
class KalmanFilter {
public:
    // A filter for readings whose typical noise is `noise`.
    static KalmanFilter forNoise(double noise);

    // Takes a reading `dt` seconds after the previous one; returns the new estimate. The
    // first reading is taken as it is.
    double update(double reading, double dt);

    // Smooths a series: absent values stay absent and leave the filter alone. `times` are
    // the values' seconds; where a time is absent the step counts as one second.
    static std::vector<std::optional<double>> smooth(std::span<const std::optional<double>> values,
                                                     std::span<const std::optional<double>> times,
                                                     double noise);

    double processNoise() const { return m_processNoise; }
    double measurementNoise() const { return m_measurementNoise; }
    double variance() const { return m_variance; }
    std::optional<double> estimate() const { return m_estimate; }

private:
    KalmanFilter(double processNoise, double measurementNoise);

    double m_processNoise;
    double m_measurementNoise;
    double m_variance = 0;
    std::optional<double> m_estimate;
};

} // namespace corvane
