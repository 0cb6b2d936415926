/*
 * Lays out the settled steps as ready texts for the report, leaving out columns that no step
 * fills. StepsTable::of first picks the columns from tableOrder, by the wanted part and by what
 * the steps hold, and then walks that one list for the header, the widths and every row, which
 * keeps them aligned. Readings and derived values travel in one list as a variant, and each walk
 * branches on which of the two it finds. Throttle comes first in every table and the sample count
 * last where it is shown.
 */
#include "steps_table.h"

#include "l10n/chart_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"

#include <algorithm>
#include <variant>

namespace corvane {

namespace {

// The columns beside the readings, each shown when any step has it.
enum class Derived { normalisedThrust, efficiency, ct, fm };
using Column = std::variant<StepReading, Derived>;

// The card's order: what the step delivered, what it drew, what it got for it, then the
// heat.
constexpr std::array<Column, 11> tableOrder{
    StepReading::thrust, Derived::normalisedThrust, StepReading::voltage,  StepReading::current,
    StepReading::power,  StepReading::rpm,          Derived::efficiency,   Derived::ct,
    Derived::fm,         StepReading::escTemp,      StepReading::motorTemp};
// The shares count only against each other. A table of throttle, thrust, efficiency and count adds
// up to 1.1 + 2 + 1.5 + 0.8 = 5.4, so thrust takes 2 / 5.4, about 37 % of the width. Readings are
// widest because they carry a mean and a spread.
constexpr double throttleShare = 1.1;
constexpr double readingShare = 2;
constexpr double derivedShare = 1.5;
constexpr double countShare = 0.8;

// A narrow column wraps at blanks: the mean keeps with its spread.
QString unbroken(QString text)
{
    // Only the blanks around the sign change; any other blank in the cell can still wrap.
    return text.replace(QStringLiteral(" ± "), QStringLiteral("\u00a0±\u00a0"));
}

QString headerCell(const QString& label, const QString& unit)
{
    // With an empty unit the line break stays, so the Ct and FM headers also have two lines.
    return label + QLatin1Char('\n') + unit;
}

bool shown(Derived column, const SteadySteps& steps, const PropellerCoefficients& coefficients)
{
    // One step with a value is enough to bring in the column; derivedCell is then called for the
    // steps without one too.
    switch (column) {
    case Derived::normalisedThrust:
        return coefficients.anyNormalised();
    case Derived::efficiency:
        return std::any_of(steps.steps().begin(), steps.steps().end(),
                           [](const SteadyStep& step) { return step.efficiency; });
    case Derived::ct:
        return coefficients.anyCt();
    case Derived::fm:
        return coefficients.anyFm();
    }
    Q_UNREACHABLE();
}

// Efficiency is derived as well but does not count as a coefficient, so it stays with the readings
// when the table is split.
bool isCoefficient(const Column& column)
{
    const auto* derived = std::get_if<Derived>(&column);
    return derived && *derived != Derived::efficiency;
}

// The readings and coefficients choices are exact opposites: each column passes one of them, so
// the two tables together hold what the full one does and repeat none of these columns.
bool wanted(const Column& column, StepsTable::Columns columns)
{
    switch (columns) {
    case StepsTable::Columns::all:
        return true;
    case StepsTable::Columns::readings:
        return !isCoefficient(column);
    case StepsTable::Columns::coefficients:
        return isCoefficient(column);
    }
    Q_UNREACHABLE();
}

QString derivedHeader(const S& s, Derived column, const DisplayUnits& units)
{
    switch (column) {
    case Derived::normalisedThrust:
        return headerCell(conditionText(s, ConditionText::normalisedThrust),
                          seriesUnit(s, units, MetricSeries::thrust));
    case Derived::efficiency:
        return headerCell(stepText(s, StepText::efficiency), efficiencyUnitText(s, units));
    case Derived::ct:
        return headerCell(conditionText(s, ConditionText::ct), QString());
    case Derived::fm:
        return headerCell(conditionText(s, ConditionText::fm), QString());
    }
    Q_UNREACHABLE();
}

QString derivedCell(Derived column, const SteadyStep& step, const StepCoefficients& coefficients,
                    const DisplayUnits& units)
{
    switch (column) {
    case Derived::normalisedThrust:
        return format(MetricSeries::thrust, coefficients.normalisedThrust, units);
    case Derived::efficiency:
        return stepEfficiencyText(step.efficiency, units);
    case Derived::ct:
        return ctText(coefficients.ct);
    case Derived::fm:
        return fmText(coefficients.fm);
    }
    Q_UNREACHABLE();
}

} // namespace

StepsTable StepsTable::of(const S& s, const SteadySteps& steps,
                          const PropellerCoefficients& coefficients, const DisplayUnits& units,
                          Columns which)
{
    // Readings found in no step are dropped here, before any header or width is made for them.
    const std::vector<StepReading> present = steps.presentReadings();
    std::vector<Column> columns;
    // Walking tableOrder rather than the present readings keeps the card's order whatever order
    // presentReadings gives.
    for (const Column& column : tableOrder) {
        if (!wanted(column, which))
            continue;
        if (const auto* reading = std::get_if<StepReading>(&column)) {
            if (std::find(present.begin(), present.end(), *reading) != present.end())
                columns.push_back(column);
        } else if (shown(std::get<Derived>(column), steps, coefficients)) {
            columns.push_back(column);
        }
    }

    StepsTable table;
    table.header << headerCell(seriesLabel(s, MetricSeries::throttle),
                               seriesUnit(s, MetricSeries::throttle));
    // Each header entry is paired with one share; adding one without the other would shift the
    // widths of the columns after it.
    table.shares.push_back(throttleShare);
    for (const Column& column : columns) {
        if (const auto* reading = std::get_if<StepReading>(&column)) {
            const MetricSeries series = seriesOf(*reading);
            table.header << headerCell(seriesLabel(s, series), seriesUnit(s, units, series));
            table.shares.push_back(readingShare);
        } else {
            table.header << derivedHeader(s, std::get<Derived>(column), units);
            table.shares.push_back(derivedShare);
        }
    }
    // The count belongs to the readings, so the coefficients table goes without it. If Ct is the
    // only coefficient present, that table has two columns, throttle and Ct, with shares 1.1 and
    // 1.5.
    const bool counted = which != Columns::coefficients;
    if (counted) {
        table.header << stepCountHeader();
        table.shares.push_back(countShare);
    }

    for (size_t i = 0; i < steps.steps().size(); ++i) {
        const SteadyStep& step = steps.steps()[i];
        QStringList row{format(MetricSeries::throttle, step.throttle)};
        for (const Column& column : columns) {
            // The step's own count goes in beside the reading's statistics so that the cell can
            // tell when the reading has fewer samples.
            if (const auto* reading = std::get_if<StepReading>(&column))
                row << unbroken(
                    stepReadingText(*reading, step.reading(*reading), step.settledCount, units));
            else
                row << derivedCell(std::get<Derived>(column), step, coefficients.step(i), units);
        }
        // The same condition as for the header, or the rows would have one cell more or less than
        // it.
        if (counted)
            row << QString::number(step.settledCount);
        table.rows.push_back(std::move(row));
    }
    // The notes go with the coefficients, so of two split tables only the coefficients one carries
    // them.
    if (which != Columns::readings)
        table.notes = coefficientNotes(s, coefficients);
    return table;
}

} // namespace corvane
