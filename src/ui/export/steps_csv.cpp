/*
 * Builds the text of the settled-steps table from the values handed in and writes no file itself.
 * stepsCsv computes the propeller coefficients once and gives them both to headerLines, whose
 * notes explain them, and to stepLine, which writes their values. columnsLine and stepLine walk
 * the same allStepReadings and then the same four derived columns, so a field added to one must be
 * added to the other at the same place. A missing fact shows as a dash in the header lines, a
 * missing value as an empty field in the rows.
 */
#include "steps_csv.h"

#include "domain/format_fixed.h"
#include "domain/iso_time.h"
#include "domain/propeller_coefficients.h"
#include "l10n/chart_texts.h"
#include "l10n/cli_report_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/limit_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_screen_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"

#include <QStringList>

namespace corvane {

namespace {

const QString noValue = QStringLiteral("—");

// Decimals of a step's mean and spread: one more than the per-sample table gives a reading,
// since a mean resolves finer than any one sample.
int csvDecimals(StepReading reading)
{
    switch (reading) {
    case StepReading::voltage:
    case StepReading::current:
        return 4;
    case StepReading::power:
    case StepReading::thrust:
        return 3;
    case StepReading::rpm:
        return 1;
    case StepReading::escTemp:
    case StepReading::motorTemp:
        return 2;
    }
    // Reaching this point is undefined behaviour, so a new reading needs its own case above.
    Q_UNREACHABLE();
}

QString optionalFixed(const std::optional<double>& value, int decimals)
{
    // Empty text rather than the dash: the field stays between its commas and the later columns
    // keep their places.
    return value ? formatFixed(*value, decimals) : QString();
}

// A value stored in `stored` in the chosen units, with the decimals its stored form takes.
QString shownField(const DisplayUnits& units, Unit stored, const std::optional<double>& value,
                   int decimals)
{
    // A missing value skips the conversion and stays missing, so it ends as an empty field. The
    // decimals are asked for separately because they depend on the unit shown.
    return optionalFixed(value ? std::optional(units.valueOf(stored, *value)) : std::nullopt,
                         units.decimalsOf(stored, decimals));
}

// A spread converts as a difference.
QString shownSpread(const DisplayUnits& units, Unit stored, const std::optional<double>& value,
                    int decimals)
{
    // Between scales with different zeros a spread takes the factor but not the offset: a spread
    // of 2 °C is 3.6 °F, while a reading of 2 °C is 35.6 °F.
    return optionalFixed(value ? std::optional(units.differenceOf(stored, *value)) : std::nullopt,
                         units.decimalsOf(stored, decimals));
}

// Text of blanks alone counts as missing; other text is returned as it is, untrimmed.
QString orNoValue(const QString& text)
{
    return text.trimmed().isEmpty() ? noValue : text;
}

QString settingsText(const AnalysisRun& run)
{
    QStringList settings;
    for (const auto& [key, value] : run.params().entries()) {
        const Json number = value.isInteger() ? Json(value.toInt()) : Json(value.toDouble());
        settings << key + QLatin1Char('=') + jsonText(number).value_or(noValue);
    }
    // The settings share one line as key=value pairs parted by blanks. A run without settings
    // joins to an empty text and gets the dash.
    return orNoValue(settings.join(QLatin1Char(' ')));
}

// "# Label: value" for each fact, a line break inside a value made a blank so that each
// fact keeps to its own line.
QStringList headerLines(const S& s, const AnalysisRun& run,
                        const PropellerCoefficients& coefficients, const QString& appVersion,
                        const DisplayUnits& units)
{
    const std::optional<MotorProfile>& profile = run.profile();
    std::vector<std::pair<QString, QString>> facts{
        {stepText(s, StepText::program), procedureTitle(s, run.mode())},
        {stepText(s, StepText::settings), settingsText(run)},
        {reportScreenText(s, ReportScreenText::started), formatLocalIsoMicros(run.startMicros())},
        {cliReportText(s, CliReportText::test), orNoValue(run.name())},
        {cliReportText(s, CliReportText::profile), deviceLabel(s, run)},
        {reportScreenText(s, ReportScreenText::motorKv),
         profile ? orNoValue(profile->kv) : noValue},
        {reportScreenText(s, ReportScreenText::propeller),
         profile ? reportPropeller(s, *profile) : noValue},
        {reportScreenText(s, ReportScreenText::battery),
         profile ? reportBattery(profile->cells) : noValue},
        {reportScreenText(s, ReportScreenText::bench), orNoValue(run.bench().value_or(QString()))},
        {stepText(s, StepText::appVersion), orNoValue(appVersion)},
        {cliReportText(s, CliReportText::status), runStatusText(s, run)},
        {stepText(s, StepText::endReason),
         run.endReason() ? runEndReasonText(s, *run.endReason()) : noValue},
    };
    const std::vector<std::pair<QString, QString>> conditions = conditionRows(s, run, units);
    // Without condition rows their title still gets a line with a dash, so the reader sees that
    // there are none. The insert below then adds nothing.
    if (conditions.empty())
        facts.emplace_back(conditionText(s, ConditionText::title), noValue);
    facts.insert(facts.end(), conditions.begin(), conditions.end());
    const std::vector<QString> notes = coefficientNotes(s, coefficients);
    // Unlike the conditions, missing notes leave no line at all. Several notes become one fact,
    // joined by blanks.
    if (!notes.empty())
        facts.emplace_back(conditionText(s, ConditionText::coefficients),
                           QStringList(notes.begin(), notes.end()).join(QLatin1Char(' ')));
    QStringList lines{QStringLiteral("# ") + stepText(s, StepText::csvTitle)};
    for (const auto& [label, value] : facts) {
        // The facts are read through const references, so the line breaks are replaced in a copy.
        // Each character is replaced by itself: a carriage return with a line feed becomes two
        // blanks.
        QString flat = value;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The two-argument arg fills both places in one pass, so a value that itself contains %1
        // is written unchanged.
        lines << QStringLiteral("# %1: %2").arg(label, flat);
    }
    return lines;
}

QString columnsLine(const S& s, const DisplayUnits& units)
{
    QStringList columns{seriesAxisTitle(s, MetricSeries::throttle),
                        stepText(s, StepText::stepStart), stepText(s, StepText::stepEnd),
                        stepText(s, StepText::settledSamples)};
    for (const StepReading reading : allStepReadings) {
        const MetricSeries series = seriesOf(reading);
        // Each reading gets its mean, spread and count columns even when no step holds it, so the
        // set of columns is the same for every run.
        columns << stepMeanColumn(s, units, series) << stepStdColumn(s, units, series)
                << stepCountColumn(s, series);
    }
    columns << efficiencyTitle(s, units) << normalisedThrustColumn(s, units)
            << conditionText(s, ConditionText::ct) << conditionText(s, ConditionText::fm);
    // No column name holds a comma or a quote in any language, so none needs quoting.
    return columns.join(QLatin1Char(','));
}

QString stepLine(const SteadyStep& step, const StepCoefficients& coefficients,
                 const DisplayUnits& units)
{
    QStringList fields{formatFixed(step.throttle, 2), formatFixed(step.start, 3),
                       formatFixed(step.end, 3), QString::number(step.settledCount)};
    for (const StepReading reading : allStepReadings) {
        const ReadingStats& stats = step.reading(reading);
        // Both conversions start from the unit the series is stored in; the headings in
        // columnsLine come from the same seriesOf mapping.
        const Unit stored = attributesOf(seriesOf(reading)).unit;
        fields << shownField(units, stored, stats.mean, csvDecimals(reading))
               << shownSpread(units, stored, stats.std, csvDecimals(reading))
               << QString::number(stats.n);
    }
    // The order follows the last four headings of columnsLine. Normalised thrust takes the
    // decimals of measured thrust so that the two compare digit for digit; Ct and FM are not
    // converted.
    fields << shownField(units, Unit::gramPerWatt, step.efficiency, 4)
           << shownField(units, Unit::gram, coefficients.normalisedThrust,
                         csvDecimals(StepReading::thrust))
           << optionalFixed(coefficients.ct, 5) << optionalFixed(coefficients.fm, 4);
    return fields.join(QLatin1Char(','));
}

} // namespace

QString stepsCsv(const S& s, const AnalysisRun& run, const SteadySteps& steps,
                 const QString& appVersion, const DisplayUnits& units)
{
    const PropellerCoefficients coefficients =
        PropellerCoefficients::of(steps, run.profile(), run.conditions());
    QStringList lines = headerLines(s, run, coefficients, appVersion, units);
    lines << columnsLine(s, units);
    // The index ties each step to its coefficients: step(i) must belong to the step at position i
    // of the same SteadySteps.
    for (size_t i = 0; i < steps.steps().size(); ++i)
        lines << stepLine(steps.steps()[i], coefficients.step(i), units);
    // The last line is ended too. A run with no settled steps still gives the header lines and the
    // column names.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace corvane
