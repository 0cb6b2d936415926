/*
 * Presents the steady steps of a run, with the propeller coefficients derived from them and two
 * fits, as JSON or as a text table. Steps and coefficients are separate objects matched by index,
 * so both must come from the same run's steps. The JSON has a fixed shape, with null for what is
 * missing, while the table leaves out columns that no step fills. The fits are written even when
 * there are no steps.
 */
#include "steps_view.h"

#include "domain/format_fixed.h"
#include "json_output.h"
#include "l10n/chart_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/step_texts.h"
#include "number_text.h"
#include "text_table.h"

namespace corvane::cli {

namespace {

Json readingJson(const ReadingStats& stats)
{
    return Json{{"mean", jsonNumber(stats.mean)}, {"std", jsonNumber(stats.std)}, {"n", stats.n}};
}

Json stepJson(const SteadyStep& step, const StepCoefficients& coefficients)
{
    // Goes through all known readings, not just those present, so each step has the same keys and
    // a consumer need not test for them.
    Json readings = Json::object();
    for (const StepReading reading : allStepReadings)
        readings[toStdString(stepReadingName(reading))] = readingJson(step.reading(reading));
    return Json{
        {"throttle", jsonNumber(step.throttle)},
        {"start", jsonNumber(step.start)},
        {"end", jsonNumber(step.end)},
        {"readings", std::move(readings)},
        {"efficiency", jsonNumber(step.efficiency)},
        {"normalisedThrust", jsonNumber(coefficients.normalisedThrust)},
        {"ct", jsonNumber(coefficients.ct)},
        {"fm", jsonNumber(coefficients.fm)},
    };
}

// Gives the plain numbers of the fitted line; the estimates worked out from it, such as the
// internal resistance, appear only in the text output.
Json fitJson(const std::optional<StepFit>& fit)
{
    if (!fit)
        return nullptr;
    return Json{
        {"slope", jsonNumber(fit->slope)},
        {"intercept", jsonNumber(fit->intercept)},
        {"rSquared", jsonNumber(fit->rSquared)},
        {"count", fit->count},
        {"halfWidth95", jsonNumber(fit->halfWidth95)},
    };
}

std::vector<QStringList> stepRows(const S& s, const SteadySteps& steps,
                                  const PropellerCoefficients& coefficients,
                                  const DisplayUnits& units)
{
    // The columns are settled once for the whole table. A reading that only some steps hold still
    // gets a column, and each row below must add its cells in this same order.
    const std::vector<StepReading> readings = steps.presentReadings();
    QStringList header{seriesAxisTitle(s, MetricSeries::throttle), stepText(s, StepText::stepStart),
                       stepText(s, StepText::stepEnd), stepCountHeader()};
    for (const StepReading reading : readings)
        header << seriesAxisTitle(s, units, seriesOf(reading));
    header << efficiencyTitle(s, units);
    // Each of these flags guards a heading here and a cell in the loop below. Both places must
    // test the same flag in the same order, or the values slide under the wrong headings.
    const bool normalised = coefficients.anyNormalised();
    const bool ct = coefficients.anyCt();
    const bool fm = coefficients.anyFm();
    if (normalised)
        header << normalisedThrustColumn(s, units);
    if (ct)
        header << conditionText(s, ConditionText::ct);
    if (fm)
        header << conditionText(s, ConditionText::fm);
    std::vector<QStringList> rows{header};
    for (size_t i = 0; i < steps.steps().size(); ++i) {
        const SteadyStep& step = steps.steps()[i];
        // Index i ties the coefficients to their step, so the coefficients need an entry for each
        // step.
        const StepCoefficients& derived = coefficients.step(i);
        QStringList row{format(MetricSeries::throttle, step.throttle), formatFixed(step.start, 2),
                        formatFixed(step.end, 2), QString::number(step.settledCount)};
        // The step's settled count goes along with each reading, beside the reading's own
        // statistics, so the text can be worded from both.
        for (const StepReading reading : readings)
            row << stepReadingText(reading, step.reading(reading), step.settledCount, units);
        row << stepEfficiencyText(step.efficiency, units);
        if (normalised)
            row << format(MetricSeries::thrust, derived.normalisedThrust, units);
        if (ct)
            row << ctText(derived.ct);
        if (fm)
            row << fmText(derived.fm);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Only the estimate is tested, and the fit is then read without a test, so a caller that passes an
// estimate must pass its fit too.
QStringList fitRow(const S& s, StepText label, const std::optional<FitEstimate>& estimate,
                   const std::optional<StepFit>& fit, int decimals, const QString& unit)
{
    // Gives two cells instead of three; `alignedColumns` accepts the shorter row, so the other
    // fit's R² still lines up.
    if (!estimate)
        return {stepText(s, label), QStringLiteral("—")};
    return {stepText(s, label), fitEstimateText(s, *estimate, decimals, unit),
            QStringLiteral("R² ") + formatFixed(fit->rSquared, 3)};
}

} // namespace

Json stepsJson(const SteadySteps& steps, const PropellerCoefficients& coefficients)
{
    Json list = Json::array();
    for (size_t i = 0; i < steps.steps().size(); ++i)
        list.push_back(stepJson(steps.steps()[i], coefficients.step(i)));
    // The readings keep their stored units whatever the text shows; the file says which.
    const Json units{{"thrust", toStdString(unitSymbol(Unit::gram))},
                     {"temperature", toStdString(unitSymbol(Unit::celsius))},
                     {"efficiency", toStdString(unitSymbol(Unit::gramPerWatt))}};
    // The units are named in the output because they do not follow the operator's display units:
    // thrust stays in grams here even when the table shows another unit.
    return Json{{"steps", std::move(list)},
                {"irFit", fitJson(steps.irFit())},
                {"kvFit", fitJson(steps.kvFit())},
                {"airDensity", jsonNumber(coefficients.density())},
                {"standardAir", coefficients.standardAir()},
                {"meanCt", jsonNumber(coefficients.meanCt())},
                {"units", units}};
}

void writeSteps(const ReportOutput& output, const SteadySteps& steps,
                const PropellerCoefficients& coefficients)
{
    // JSON needs no branch for a run without steps: the list is then empty and the other keys
    // remain.
    if (output.json) {
        writeJson(output.out, stepsJson(steps, coefficients));
        return;
    }
    const S& s = output.s;
    if (steps.isEmpty()) {
        output.out << stepText(s, StepText::noSteps) << '\n';
    } else {
        writeLines(output.out, alignedColumns(stepRows(s, steps, coefficients, output.units)));
        // The notes belong to the coefficients in the table, so they are written only when there
        // is one.
        for (const QString& note : coefficientNotes(s, coefficients))
            output.out << note << '\n';
    }
    // Stands outside the branch above, so the blank line and the two fits follow the table and the
    // "no steps" sentence alike.
    output.out << '\n';
    // Both rows go through one call so that their columns share widths. The resistance is given to
    // one decimal and the Kv as a whole number.
    writeLines(output.out,
               alignedColumns({fitRow(s, StepText::resistanceFit, steps.internalResistance(),
                                      steps.irFit(), 1, QStringLiteral("mΩ")),
                               fitRow(s, StepText::kvFit, steps.kv(), steps.kvFit(), 0,
                                      QStringLiteral("RPM/V"))}));
}

} // namespace corvane::cli
