/*
 * Gathers what a compare PDF holds from a run set, the page's charts and the display units. The
 * table of runs is built here row by row, while the comparison tables come from RunSetTable and
 * pass through one helper that flattens their cells. Tables are appended in the order they are to
 * be read, and two of them only when the runs have something to show there. The set must hold at
 * least one run, because the title takes its mode from run 0.
 */
#include "compare_pdf_content.h"

#include "l10n/compare_texts.h"
#include "l10n/formats.h"
#include "l10n/program_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "run_set.h"
#include "run_set_tables.h"
#include "ui/charts/chart_units.h"
#include "ui/theme/run_colours.h"

namespace corvane {

namespace {

// A cell's two lines side by side: the PDF's columns are narrow and its rows wrap.
ComparePdfContent::Table tableOf(QString heading, QString note, const RunSetTable& table)
{
    ComparePdfContent::Table pdf{std::move(heading), std::move(note), table.heads, {}};
    for (const std::vector<RunSetCell>& row : table.rows) {
        QStringList cells;
        // A cell reading "1200 g", line break, "+60 g" becomes "1200 g +60 g".
        for (const RunSetCell& cell : row)
            cells << QString(cell.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        pdf.rows.push_back(cells);
    }
    return pdf;
}

ComparePdfContent::Table runsTable(const S& s, const RunSet& runs)
{
    // The legend serves as the heading; note and column heads stay empty.
    ComparePdfContent::Table table{compareRunsLegend(s), {}, {}, {}};
    for (size_t i = 0; i < runs.size(); ++i) {
        const AnalysisRun& run = runs.run(i);
        // The baseline is captioned by role and the others by position counted from one, so index
        // 1 passes 2.
        table.rows.push_back(
            {i == 0 ? compareBaseline(s) : compareRunCaption(s, int(i) + 1), deviceLabel(s, run),
             compareRunFacts(s, formatStamp(s, run.startTime()), qint64(run.samples().count()),
                             formatSpan(s, run.duration()))});
    }
    return table;
}

} // namespace

ComparePdfContent comparePdfContentOf(const S& s, const RunSet& runs,
                                      const std::vector<ReportChart>& charts,
                                      const DisplayUnits& units)
{
    ComparePdfContent content{compareTitle(s, modeLabel(s, runs.run(0).mode())),
                              compareRunsTitle(s, int(runs.size())),
                              {runsTable(s, runs)},
                              chartsInUnits(s, units, charts)};
    content.tables.push_back(
        tableOf(compareFiguresTitle(s),
                runs.figures().empty() ? compareNoFigures(s) : compareAgainstBaseline(s),
                RunSetTable::figures(s, runs, units)));
    if (!runs.throttles().isEmpty())
        content.tables.push_back(tableOf(stepText(s, StepText::sameThrottle),
                                         compareSameThrottleOfMany(s),
                                         RunSetTable::throttles(s, runs, units)));
    // Two separate conditions: a thrust in every run brings the table in, while a shared thrust
    // only chooses its note. Runs that all have thrust but share none still get the table.
    if (runs.thrusts().everyRunHasThrust())
        content.tables.push_back(tableOf(
            compareSameThrust(s),
            runs.thrusts().shared ? compareSameThrustNote(s) : compareNoSharedThrust(s),
            RunSetTable::thrusts(s, runs.thrusts(), RunSetTable::runHeads(s, runs), units)));
    content.tables.push_back(
        tableOf(compareSettingsTitle(s), QString(), RunSetTable::settings(s, runs)));
    // Line n of a chart is taken as run n of the set. The colour follows the run's pick index
    // rather than its place in the set, and lines beyond the number of runs keep the colour they
    // came with.
    for (ReportChart& chart : content.charts) {
        for (size_t line = 0; line < chart.series.size() && line < runs.size(); ++line)
            chart.series[line].color = RunColours::onPaper(runs.pickIndex(line));
    }
    return content;
}

} // namespace corvane
