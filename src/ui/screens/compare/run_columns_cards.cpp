#include "run_columns_cards.h"

#include "domain/metric_series.h"
#include "domain/run_comparison.h"
#include "l10n/compare_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/program_texts.h"
#include "l10n/step_texts.h"
#include "quantity_look.h"
#include "run_columns_table.h"
#include "run_set.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QVBoxLayout>

namespace corvane {

namespace {

using Cell = RunColumnsTable::Cell;

// "+60 g · +5.0 %", or what the change lacks.
QString figureChange(const S& s, const FigureDelta& delta)
{
    const std::optional<QString> change = deltaChangeText(s, delta);
    if (!change)
        return compareNoReading(s);
    const std::optional<QString> relative = delta.relativeText();
    return relative ? *change + QStringLiteral(" · ") + *relative : *change;
}

} // namespace

RunColumnsCard::RunColumnsCard(QWidget* parent)
    : SectionCard(parent), m_table(new RunColumnsTable(this))
{
    body()->addWidget(m_table);
}

QStringList RunColumnsCard::runHeads(const S& s, const RunSet& runs)
{
    QStringList heads;
    for (size_t i = 0; i < runs.size(); ++i)
        heads << runs.labelOf(s, i);
    return heads;
}

void FigureColumnsCard::setRuns(const S& s, const RunSet& runs)
{
    setTitle(compareFiguresTitle(s));
    const bool any = !runs.figures().empty();
    setSubtitle(any ? compareAgainstBaseline(s) : compareNoFigures(s));
    m_table->setVisible(any);
    m_table->start(QStringList{compareFigureColumn(s)} + runHeads(s, runs), 1);
    for (const FigureAcrossRuns& figure : runs.figures()) {
        const FigureDelta& first = figure.againstBaseline.front();
        std::vector<Cell> cells{{figureLabelOf(s, first.key, first.labelArgs, first.label)},
                                {deltaDisplayA(s, first)}};
        for (const FigureDelta& delta : figure.againstBaseline)
            cells.push_back({deltaDisplayB(s, delta) + QLatin1Char('\n') + figureChange(s, delta),
                             verdictColour(delta.verdict())});
        m_table->addRow(cells);
    }
    m_table->finish();
}

void ThrottleColumnsCard::setRuns(const S& s, const RunSet& runs)
{
    setTitle(stepText(s, StepText::sameThrottle));
    setSubtitle(stepText(s, StepText::sameThrottleNote));
    setVisible(!runs.throttles().isEmpty());
    m_table->start(QStringList{stepText(s, StepText::throttle), stepText(s, StepText::reading)} +
                       runHeads(s, runs),
                   2);
    for (const ThrottleAcrossRuns& step : runs.throttles().throttles) {
        for (const ComparedQuantity quantity : allComparedQuantities) {
            const QuantityLook look = QuantityLook::of(s, quantity);
            const bool first = quantity == allComparedQuantities.front();
            std::vector<Cell> cells{
                {first ? format(MetricSeries::throttle, step.throttle) + QStringLiteral(" %")
                       : QString()},
                {look.head()},
                {look.valueText(step.againstBaseline.front().change(quantity).a.mean)}};
            for (const SharedStep& compared : step.againstBaseline) {
                const StepChange& change = compared.change(quantity);
                cells.push_back({look.valueText(change.b.mean) + QLatin1Char('\n') +
                                     look.changeText(change.delta()),
                                 verdictColour(change.verdict())});
            }
            m_table->addRow(cells);
        }
    }
    m_table->finish();
}

void SettingColumnsCard::setRuns(const S& s, const RunSet& runs)
{
    setTitle(compareSettingsTitle(s));
    const AnalyzeMode mode = runs.run(0).mode();
    // Each compared run's settings read with the baseline's parameters, and those it changed.
    std::vector<std::pair<std::vector<SettingDelta>, std::vector<SettingDelta>>> compared;
    for (size_t i = 1; i < runs.size(); ++i) {
        const RunComparison pair(runs.run(0), runs.run(i));
        compared.emplace_back(pair.settings(), pair.changedSettings());
    }
    const std::vector<SettingDelta>& settings = compared.front().first;
    bool anyChanged = false;
    m_table->start(QStringList{compareSettingColumn(s)} + runHeads(s, runs), 1);
    for (size_t row = 0; row < settings.size(); ++row) {
        const SettingDelta& setting = settings[row];
        std::vector<Cell> cells{{settingLabel(s, setting.key, setting.label)},
                                {compareSettingValue(s, mode, setting.key, setting.valueA)}};
        bool changed = false;
        for (const auto& [values, differing] : compared) {
            const bool differs =
                std::any_of(differing.begin(), differing.end(),
                            [&](const SettingDelta& other) { return other.key == setting.key; });
            changed = changed || differs;
            cells.push_back({compareSettingValue(s, mode, setting.key, values[row].valueB),
                             differs ? std::optional(ThemeColors::warning()) : std::nullopt});
        }
        if (changed)
            cells.front().colour = ThemeColors::warning();
        anyChanged = anyChanged || changed;
        m_table->addRow(cells);
    }
    setSubtitle(settings.empty() ? compareNoSettings(s)
                : anyChanged     ? compareDifferentSettings(s)
                                 : compareSameSettings(s));
    m_table->setVisible(!settings.empty());
    m_table->finish();
}

} // namespace corvane
