#include "steps_table.h"

#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"

#include <algorithm>

namespace corvane {

namespace {

// The card's order: what the step delivered, what it drew, what it got for it (the
// efficiency, written as none), then the heat.
constexpr std::array<std::optional<StepReading>, 8> tableOrder{
    StepReading::thrust, StepReading::voltage, StepReading::current, StepReading::power,
    StepReading::rpm,    std::nullopt,         StepReading::escTemp, StepReading::motorTemp};
constexpr double throttleShare = 1.1;
constexpr double readingShare = 2;
constexpr double efficiencyShare = 1.5;
constexpr double countShare = 0.8;

// A narrow column wraps at blanks: the mean keeps with its spread.
QString unbroken(QString text)
{
    return text.replace(QStringLiteral(" ± "), QStringLiteral("\u00a0±\u00a0"));
}

QString headerCell(const QString& label, const QString& unit)
{
    return label + QLatin1Char('\n') + unit;
}

} // namespace

StepsTable StepsTable::of(const S& s, const SteadySteps& steps, const DisplayUnits& units)
{
    const std::vector<StepReading> present = steps.presentReadings();
    const bool anyEfficiency = std::any_of(steps.steps().begin(), steps.steps().end(),
                                           [](const SteadyStep& step) { return step.efficiency; });
    std::vector<std::optional<StepReading>> columns;
    for (const std::optional<StepReading>& column : tableOrder) {
        if (column ? std::find(present.begin(), present.end(), *column) != present.end()
                   : anyEfficiency)
            columns.push_back(column);
    }

    StepsTable table;
    table.header << headerCell(seriesLabel(s, MetricSeries::throttle),
                               seriesUnit(s, MetricSeries::throttle));
    table.shares.push_back(throttleShare);
    for (const std::optional<StepReading>& column : columns) {
        if (column) {
            const MetricSeries series = seriesOf(*column);
            table.header << headerCell(seriesLabel(s, series), seriesUnit(s, units, series));
        } else {
            table.header << headerCell(stepText(s, StepText::efficiency),
                                       efficiencyUnitText(s, units));
        }
        table.shares.push_back(column ? readingShare : efficiencyShare);
    }
    table.header << stepCountHeader();
    table.shares.push_back(countShare);

    for (const SteadyStep& step : steps.steps()) {
        QStringList row{format(MetricSeries::throttle, step.throttle)};
        for (const std::optional<StepReading>& column : columns) {
            row << (column ? unbroken(stepReadingText(*column, step.reading(*column),
                                                      step.settledCount, units))
                           : stepEfficiencyText(step.efficiency, units));
        }
        row << QString::number(step.settledCount);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace corvane
