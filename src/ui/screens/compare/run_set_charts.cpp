/*
 * Draws one line per run on each chart of the baseline's program, and renews the texts of finished
 * charts without reading the runs' points again. Both parts match by position: a chart to its
 * trace and a line to its run.
 */
#include "run_set_charts.h"

#include "run_set.h"
#include "ui/theme/run_colours.h"

namespace corvane {

std::vector<ReportChart> runSetChartsFor(const S& s, const RunSet& runs)
{
    std::vector<ReportChart> charts;
    for (ReportTrace& trace : comparisonTracesFor(s, runs.run(0).mode())) {
        std::vector<XySeries> series;
        series.reserve(runs.size());
        for (size_t i = 0; i < runs.size(); ++i)
            series.push_back(XySeries{runs.labelOf(s, i), RunColours::of(runs.pickIndex(i)),
                                      trace.pointsOf(runs.run(i)), trace.decimals});
        // `chartWith` consumes the trace, so its points and decimals are read in the loop before.
        charts.push_back(std::move(trace).chartWith(std::move(series)));
    }
    return charts;
}

void relabelComparisonCharts(std::vector<ReportChart>& charts, const S& s, AnalyzeMode mode,
                             const QStringList& names)
{
    const std::vector<ReportTrace> traces = comparisonTracesFor(s, mode);
    // Nothing but position ties a chart to its trace, so `mode` must be the one the charts were
    // built for. Charts or lines beyond the shorter list keep their texts.
    for (size_t i = 0; i < charts.size() && i < traces.size(); ++i) {
        ReportChart& chart = charts[i];
        chart.title = traces[i].title;
        chart.note = traces[i].note;
        chart.xAxis = traces[i].xAxis;
        chart.yAxis = traces[i].yAxis;
        chart.x = traces[i].x;
        chart.y = traces[i].y;
        for (qsizetype line = 0; line < qsizetype(chart.series.size()) && line < names.size();
             ++line)
            chart.series[size_t(line)].name = names[line];
    }
}

void relabelRunSetCharts(std::vector<ReportChart>& charts, const S& s, const RunSet& runs)
{
    QStringList names;
    for (size_t i = 0; i < runs.size(); ++i)
        names << runs.labelOf(s, i);
    relabelComparisonCharts(charts, s, runs.run(0).mode(), names);
}

} // namespace corvane
