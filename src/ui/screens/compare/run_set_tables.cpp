/*
 * Writes the comparison out as tables of texts and tones, with no widgets involved. Each table has
 * one or two leading columns and then a column per run, the baseline first, and each row is built
 * cell by cell in that order, since cells and heads are matched by position alone. The baseline's
 * cell holds a bare value; a compared run's cell adds its change below, or, for settings, is
 * marked when it differs.
 */
#include "run_set_tables.h"

#include "domain/metric_series.h"
#include "domain/run_comparison.h"
#include "l10n/chart_texts.h"
#include "l10n/compare_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/program_texts.h"
#include "l10n/quantity_texts.h"
#include "l10n/step_texts.h"
#include "quantity_look.h"
#include "run_set.h"

#include <algorithm>

namespace corvane {

namespace {

// "+60 g · +5.0 %", or what the change lacks.
QString figureChange(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    // Without a change text the cell says there is no reading. A change that has no relative form
    // stands alone, as in "+60 g".
    const std::optional<QString> change = deltaChangeText(s, units, delta);
    if (!change)
        return compareNoReading(s);
    const std::optional<QString> relative = delta.relativeText();
    return relative ? *change + QStringLiteral(" · ") + *relative : *change;
}

// The default takes in every verdict other than better and worse, so one added later reads as
// unchanged until it gets a case.
CellTone toneOf(DeltaVerdict verdict)
{
    switch (verdict) {
    case DeltaVerdict::better:
        return CellTone::better;
    case DeltaVerdict::worse:
        return CellTone::worse;
    default:
        return CellTone::unchanged;
    }
}

// The same grouping as `verdictColour`, given as a tone: no verdict and a change within the noise
// both count as unchanged.
CellTone toneOf(std::optional<StepVerdict> verdict)
{
    if (!verdict || *verdict == StepVerdict::withinNoise)
        return CellTone::unchanged;
    return *verdict == StepVerdict::better ? CellTone::better : CellTone::worse;
}

// The line break keeps value and change in one cell, one above the other, which is why the table
// measures its row heights.
QString withChange(const QString& value, const QString& change)
{
    return value + QLatin1Char('\n') + change;
}

} // namespace

QStringList RunSetTable::runHeads(const S& s, const RunSet& runs)
{
    QStringList heads;
    for (size_t i = 0; i < runs.size(); ++i)
        heads << runs.labelOf(s, i);
    return heads;
}

RunSetTable RunSetTable::figures(const S& s, const RunSet& runs, const DisplayUnits& units)
{
    RunSetTable table{QStringList{compareFigureColumn(s)} + runHeads(s, runs), 1, {}};
    for (const FigureAcrossRuns& figure : runs.figures()) {
        // `front` needs at least one compared run, which a set of two or more provides. The label
        // and the baseline's value, side A, are read from this first delta.
        const FigureDelta& first = figure.againstBaseline.front();
        std::vector<RunSetCell> row{{figureLabelOf(s, first.key, first.labelArgs, first.label)},
                                    {deltaDisplayA(s, units, first)}};
        for (const FigureDelta& delta : figure.againstBaseline)
            row.push_back(
                {withChange(deltaDisplayB(s, units, delta), figureChange(s, units, delta)),
                 toneOf(delta.verdict())});
        table.rows.push_back(std::move(row));
    }
    return table;
}

RunSetTable RunSetTable::throttles(const S& s, const RunSet& runs, const DisplayUnits& units)
{
    RunSetTable table{QStringList{stepText(s, StepText::throttle), stepText(s, StepText::reading)} +
                          runHeads(s, runs),
                      2,
                      {}};
    for (const ThrottleAcrossRuns& step : runs.throttles().throttles) {
        for (const ComparedQuantity quantity : allComparedQuantities) {
            const QuantityLook look = QuantityLook::of(s, units, quantity);
            // The throttle is written in the first row of its group and left empty in the others,
            // so the rows of one step read as a block. The empty cell still has to be there to
            // keep the later ones under their heads.
            const bool first = quantity == allComparedQuantities.front();
            std::vector<RunSetCell> row{
                {first ? format(MetricSeries::throttle, step.throttle) + QStringLiteral(" %")
                       : QString()},
                {look.head()},
                {look.valueText(step.againstBaseline.front().change(quantity).a.mean)}};
            // Side A of each change is the baseline and side B the compared run, so the value
            // shown is B's mean and the change is B against A.
            for (const SharedStep& compared : step.againstBaseline) {
                const StepChange& change = compared.change(quantity);
                row.push_back(
                    {withChange(look.valueText(change.b.mean), look.changeText(change.delta())),
                     toneOf(change.verdict())});
            }
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

// Takes the heads ready-made instead of a RunSet. They must name the runs in the order of each
// level's points, the baseline first.
RunSetTable RunSetTable::thrusts(const S& s, const SameThrust& same, const QStringList& heads,
                                 const DisplayUnits& units)
{
    RunSetTable table{
        QStringList{compareThrustColumn(s), stepText(s, StepText::reading)} + heads, 2, {}};
    for (const ThrustLevel& level : same.levels) {
        const ThrustPoint& baseline = level.runs.front();
        for (const ThrustQuantity quantity : allThrustQuantities) {
            const QuantityLook look = QuantityLook::of(s, units, quantity);
            const bool first = quantity == allThrustQuantities.front();
            std::vector<RunSetCell> row{
                {first ? thrustText(s, units, level.thrust,
                                    attributesOf(MetricSeries::thrust).decimals)
                       : QString()},
                {look.head()},
                {look.valueText(baseline.value(quantity))}};
            // Place 0 is the baseline, already in the row as a bare value, so three runs add cells
            // for places 1 and 2.
            for (size_t run = 1; run < level.runs.size(); ++run) {
                // Values read between steps carry no noise of their own: the 1 % a figure
                // must move to count stands in for it.
                const FigureDelta delta{.trend = trendOf(quantity),
                                        .valueA = baseline.value(quantity),
                                        .valueB = level.runs[run].value(quantity)};
                // With a baseline of 200, a value of 201 moves by 0.5 %, under the 1 %, and stays
                // unchanged; 210 moves by 5 %, and the trend then decides its tone.
                row.push_back(
                    {withChange(look.valueText(delta.valueB), look.changeText(delta.change())),
                     toneOf(delta.verdict())});
            }
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

RunSetTable RunSetTable::settings(const S& s, const RunSet& runs)
{
    // The baseline's mode is used to write the values of all runs, as the rows are the baseline's
    // settings.
    const AnalyzeMode mode = runs.run(0).mode();
    // Each compared run's settings read with the baseline's parameters, and those it changed.
    std::vector<std::pair<std::vector<SettingDelta>, std::vector<SettingDelta>>> compared;
    // Starts at 1 because the baseline is not compared with itself; entry 0 of `compared` thus
    // belongs to run 1.
    for (size_t i = 1; i < runs.size(); ++i) {
        const RunComparison pair(runs.run(0), runs.run(i));
        compared.emplace_back(pair.settings(), pair.changedSettings());
    }
    RunSetTable table{QStringList{compareSettingColumn(s)} + runHeads(s, runs), 1, {}};
    // The first pair supplies the keys, labels and baseline values of all rows. The other pairs
    // are read at the same index below, which relies on each pair listing the same settings in the
    // same order.
    const std::vector<SettingDelta>& settings = compared.front().first;
    for (size_t at = 0; at < settings.size(); ++at) {
        const SettingDelta& setting = settings[at];
        std::vector<RunSetCell> row{{settingLabel(s, setting.key, setting.label)},
                                    {compareSettingValue(s, mode, setting.key, setting.valueA)}};
        for (const auto& [values, changed] : compared) {
            // Whether a setting differs is looked up by key among the pair's changed settings, not
            // judged from the written texts.
            const bool differs =
                std::any_of(changed.begin(), changed.end(),
                            [&](const SettingDelta& other) { return other.key == setting.key; });
            row.push_back({compareSettingValue(s, mode, setting.key, values[at].valueB),
                           differs ? CellTone::differs : CellTone::plain});
            // One differing run is enough to mark the label as well, while the baseline's value
            // keeps its plain tone. If just the last of three runs differs, the row's tones are
            // differs, plain, plain, differs.
            if (differs)
                row.front().tone = CellTone::differs;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace corvane
