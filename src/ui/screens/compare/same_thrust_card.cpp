#include "same_thrust_card.h"

#include "domain/metric_series.h"
#include "l10n/chart_texts.h"
#include "l10n/compare_texts.h"
#include "l10n/step_texts.h"
#include "quantity_look.h"
#include "run_columns_table.h"
#include "run_set.h"

namespace corvane {

void SameThrustCard::setThrusts(const S& s, const SameThrust& same, const QStringList& heads)
{
    setTitle(compareSameThrust(s));
    setVisible(same.everyRunHasThrust() && same.ranges.size() >= 2);
    setSubtitle(same.shared ? compareSameThrustNote(s) : compareNoSharedThrust(s));
    m_table->setVisible(same.shared.has_value());
    m_table->start(QStringList{compareThrustColumn(s), stepText(s, StepText::reading)} + heads, 2);
    for (const ThrustLevel& level : same.levels) {
        const ThrustPoint& baseline = level.runs.front();
        for (const ThrustQuantity quantity : allThrustQuantities) {
            const QuantityLook look = QuantityLook::of(s, quantity);
            const bool first = quantity == allThrustQuantities.front();
            std::vector<RunColumnsTable::Cell> cells{
                {first ? format(MetricSeries::thrust, level.thrust) + QLatin1Char(' ') +
                             seriesUnit(s, MetricSeries::thrust)
                       : QString()},
                {look.head()},
                {look.valueText(baseline.value(quantity))}};
            for (size_t run = 1; run < level.runs.size(); ++run) {
                // The 1 % a figure must move to count, over values read between steps.
                const FigureDelta delta{.trend = trendOf(quantity),
                                        .valueA = baseline.value(quantity),
                                        .valueB = level.runs[run].value(quantity)};
                cells.push_back({look.valueText(delta.valueB) + QLatin1Char('\n') +
                                     look.changeText(delta.change()),
                                 verdictColour(delta.verdict())});
            }
            m_table->addRow(cells);
        }
    }
    m_table->finish();
}

void SameThrustCard::setRuns(const S& s, const RunSet& runs)
{
    setThrusts(s, runs.thrusts(), runHeads(s, runs));
}

} // namespace corvane
