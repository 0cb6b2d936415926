#pragma once

#include "domain/kalman_filter.h"
#include "domain/metric_series.h"
#include "domain/value_range.h"
#include "group_mean_line.h"
#include "plotted_series.h"

#include <optional>

namespace corvane {

struct RunSamples;

// One series of one run as its chart draws it, read as the run grows: each new sample is
// smoothed when asked (the filter runs sample by sample, so it carries on where it stopped),
// joins the thinned line and widens the extent of the drawn readings. A redraw then costs the
// points on screen, not the length of the run.
class PlotBuffer {
public:
    PlotBuffer(MetricSeries series, bool smooth);

    // Reads the samples past those read so far. `samples` are the same run's, grown since the
    // last call; for another run the caller starts a new buffer.
    void read(const RunSamples& samples);
    size_t samplesRead() const { return m_read; }
    // Whether `samples` hold, where this buffer stopped reading, the sample it read last:
    // false for fewer samples than were read, or another sample there.
    bool continuesIn(const RunSamples& samples) const;

    // None while the series has fewer than two readings. `previousRange` is the range the
    // live chart showed last: the axis then moves a quarter of the way to where it should be
    // instead of jumping there.
    std::optional<PlottedSeries> plotted(std::optional<ValueRange> previousRange) const;

private:
    MetricSeries m_series;
    std::optional<KalmanFilter> m_filter;
    // The time of the last reading the filter took.
    std::optional<double> m_filteredTime;
    size_t m_read = 0;
    // The last sample read: its time and the series' reading in it as recorded.
    double m_lastTime = 0;
    std::optional<double> m_lastReading;
    GroupMeanLine m_line;
    // The extent of the drawn readings; a reading that is not a number leaves it alone.
    std::optional<double> m_lowest;
    std::optional<double> m_highest;
};

} // namespace corvane
