/*
 * Turns the samples of a growing run into a drawable line, with the filter, the extent and the
 * read position carried from one call of read to the next. read does not check whose samples it
 * gets, so a caller that may hold another run asks continuesIn first. plotted changes nothing in
 * the buffer.
 */
#include "plot_buffer.h"

#include "domain/run_samples.h"

#include <cmath>

namespace corvane {

namespace {

bool sameReading(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b)
        return !a && !b;
    // NaN is unequal to itself, so a run whose last reading is NaN would never continue without
    // the second test.
    return *a == *b || (std::isnan(*a) && std::isnan(*b));
}

} // namespace

PlotBuffer::PlotBuffer(MetricSeries series, bool smooth)
    : m_series(series), m_line(PlottedSeries::maxPoints)
{
    if (smooth)
        m_filter = KalmanFilter::forNoise(attributesOf(series).noise);
}

bool PlotBuffer::continuesIn(const RunSamples& samples) const
{
    // Also keeps m_read - 1 from wrapping round below zero.
    if (m_read == 0)
        return true;
    if (m_read > samples.count())
        return false;
    return samples.timestamps[m_read - 1] == m_lastTime &&
           sameReading(valueAt(m_series, samples, m_read - 1), m_lastReading);
}

void PlotBuffer::read(const RunSamples& samples)
{
    const size_t count = samples.count();
    if (m_read < count) {
        // Kept as recorded, before the filter, because continuesIn compares it with raw samples.
        m_lastTime = samples.timestamps[count - 1];
        m_lastReading = valueAt(m_series, samples, count - 1);
    }
    for (; m_read < count; ++m_read) {
        std::optional<double> value = valueAt(m_series, samples, m_read);
        if (!value)
            continue;
        const double time = samples.timestamps[m_read];
        if (m_filter) {
            // The first reading is taken as it is, whatever its step.
            value = m_filter->update(*value, m_filteredTime ? time - *m_filteredTime : 1.0);
            m_filteredTime = time;
        }
        m_line.add(QPointF(time, *value));
        // A NaN taken as the first extent would stay there, since comparisons with it are false.
        if (std::isnan(*value))
            continue;
        m_lowest = m_lowest ? std::min(*m_lowest, *value) : *value;
        m_highest = m_highest ? std::max(*m_highest, *value) : *value;
    }
}

std::optional<PlottedSeries> PlotBuffer::plotted(std::optional<ValueRange> previousRange) const
{
    if (m_line.count() < 2 || !m_lowest)
        return std::nullopt;
    const ValueRange target =
        ValueRange::between(*m_lowest, *m_highest, 4 * attributesOf(m_series).noise);
    ValueRange range = target;
    if (previousRange && !previousRange->settledAt(target))
        range = previousRange->towards(target);
    return PlottedSeries(m_series, m_line.points(), range, m_line.last().y());
}

} // namespace corvane
