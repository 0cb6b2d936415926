/*
 * Keeps one growing plot buffer per selected series and reports whether a redraw is due. follow()
 * starts over when isFollowed() finds that the buffers no longer fit the run, drops deselected
 * series, then lets each remaining buffer read on.
 */
#include "run_plots.h"

#include "domain/analysis_run.h"

#include <algorithm>

namespace corvane {

bool RunPlots::isFollowed(const AnalysisRun& run, bool smooth) const
{
    if (smooth != m_smooth || run.id() != m_runId)
        return false;
    const RunSamples& samples = run.samples();
    // True when there are no buffers, so an empty selection followed twice reports no change the
    // second time.
    return std::all_of(m_buffers.begin(), m_buffers.end(),
                       [&samples](const auto& entry) { return entry.second.continuesIn(samples); });
}

bool RunPlots::follow(const AnalysisRun& run, const std::vector<MetricSeries>& selected,
                      bool smooth)
{
    bool moved = false;
    if (!isFollowed(run, smooth)) {
        m_buffers.clear();
        m_runId = run.id();
        m_smooth = smooth;
        moved = true;
    }
    moved |= std::erase_if(m_buffers, [&selected](const auto& entry) {
                 return std::find(selected.begin(), selected.end(), entry.first) == selected.end();
             }) > 0;
    const RunSamples& samples = run.samples();
    for (const MetricSeries series : selected) {
        const auto [entry, made] = m_buffers.try_emplace(series, series, smooth);
        const size_t before = entry->second.samplesRead();
        entry->second.read(samples);
        // A new buffer counts as a change even if the run has no samples and samplesRead() stays
        // at 0.
        moved |= made || entry->second.samplesRead() != before;
    }
    return moved;
}

void RunPlots::clear()
{
    m_buffers.clear();
    m_runId.reset();
}

const PlotBuffer* RunPlots::buffer(MetricSeries series) const
{
    const auto found = m_buffers.find(series);
    return found == m_buffers.end() ? nullptr : &found->second;
}

} // namespace corvane
