#pragma once

#include "domain/metric_series.h"
#include "plot_buffer.h"

#include <map>
#include <optional>
#include <vector>

#include <QString>

namespace corvane {

class AnalysisRun;

// The plot buffers of the run a chart shows, one per ticked series, kept from redraw to
// redraw while that run grows: a redraw reads only the samples that came since the last.
// The run is known by its id, whichever object holds it; another run, one that no longer
// holds the samples read last where they were, or another drawing mode starts them afresh.
class RunPlots {
public:
    // Brings the buffers of `selected` up to `run`, drawn `smooth` or raw; the buffers of
    // series no longer selected go. True when anything drawn may have changed: samples read,
    // buffers started or dropped.
    bool follow(const AnalysisRun& run, const std::vector<MetricSeries>& selected, bool smooth);
    void clear();

    // None for a series not selected at the last follow().
    const PlotBuffer* buffer(MetricSeries series) const;

private:
    bool isFollowed(const AnalysisRun& run, bool smooth) const;

    // The run the buffers belong to.
    std::optional<QString> m_runId;
    bool m_smooth = false;
    std::map<MetricSeries, PlotBuffer> m_buffers;
};

} // namespace corvane
