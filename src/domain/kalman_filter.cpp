/*
 * Smooths one series of readings with a scalar Kalman filter. Each update widens the variance by
 * the elapsed time, then moves the estimate toward the reading by the resulting gain; smooth()
 * runs one fresh filter over a series in order.
 */
#include "kalman_filter.h"

#include <algorithm>

namespace corvane {

KalmanFilter::KalmanFilter(double processNoise, double measurementNoise)
    : m_processNoise(processNoise), m_measurementNoise(measurementNoise)
{
}

KalmanFilter KalmanFilter::forNoise(double noise)
{
    const double variance = noise * noise;
    return KalmanFilter(0.5 * variance, variance);
}

double KalmanFilter::update(double reading, double dt)
{
    if (!m_estimate) {
        m_estimate = reading;
        m_variance = m_measurementNoise;
        return reading;
    }
    // A time that runs backwards counts as no time, so the variance cannot shrink here.
    m_variance += m_processNoise * std::max(dt, 0.0);
    // With noise 1, readings 10 then 20 a second apart give variance 1.5, gain 0.6 and estimate
    // 16.
    const double gain = m_variance / (m_measurementNoise + m_variance);
    m_variance = (1 - gain) * m_variance;
    *m_estimate += gain * (reading - *m_estimate);
    return *m_estimate;
}

std::vector<std::optional<double>>
KalmanFilter::smooth(std::span<const std::optional<double>> values,
                     std::span<const std::optional<double>> times, double noise)
{
    KalmanFilter filter = forNoise(noise);
    std::vector<std::optional<double>> smoothed(values.size());
    // Absent until the first present value, and whenever a present value had no time.
    std::optional<double> previousTime;
    for (size_t i = 0; i < values.size(); ++i) {
        // previousTime is kept, so the next step spans the whole gap.
        if (!values[i])
            continue;
        const std::optional<double> time = i < times.size() ? times[i] : std::nullopt;
        const double dt = time && previousTime ? *time - *previousTime : 1.0;
        smoothed[i] = filter.update(*values[i], dt);
        previousTime = time;
    }
    return smoothed;
}

} // namespace corvane
