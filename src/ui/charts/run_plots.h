#pragma once

#include "domain/metric_series.h"
#include "plot_buffer.h"

#include <map>
#include <vector>

#include <QString>

namespace corvane {

class AnalysisRun;

// The plot buffers of the run a chart shows, one per ticked series, kept from redraw to
// redraw while that run grows: a redraw reads only the samples that came since the last.
// Another run, a run with fewer samples than were read, or another drawing mode starts them
// afresh.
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

    // Which run the buffers belong to: compared, never read through, as the caller keeps the
    // run only for the call.
    const AnalysisRun* m_run = nullptr;
    QString m_runId;
    bool m_smooth = false;
    std::map<MetricSeries, PlotBuffer> m_buffers;
};

} // namespace corvane
