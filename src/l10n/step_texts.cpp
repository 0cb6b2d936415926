/*
 * Turns the figures of settled steps into the words and numbers shown in tables, reports,
 * comparisons and the steps CSV. Fixed wording comes from one table behind stepText; the other
 * functions fill translated patterns with formatted numbers and with labels from the chart, run
 * and unit texts. Functions that come with and without DisplayUnits share one body, the shorter
 * form passing default units. Absent values become a dash here, so callers can pass optionals
 * straight through.
 */
#include "step_texts.h"

#include "chart_texts.h"
#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "quantity_texts.h"
#include "run_texts.h"
#include "unit_texts.h"

#include <array>
#include <cmath>

namespace corvane {

// The enumerator's value is the row's index: StepText::efficiencyUnit is 3 and picks the fourth
// row, "g/W". Rows therefore have to stand in the order of StepText, and a new enumerator needs
// its row at the same place and a larger array size; a swapped pair would compile and show the
// wrong words.
QString stepText(const S& s, StepText text)
{
    static constexpr std::array<S::Entry, 24> entries{{
        QT_TRANSLATE_NOOP3("S", "Settled steps", "report section: the steps' means"),
        QT_TRANSLATE_NOOP3("S", "Settled samples", "steps: samples in a step's settled part"),
        QT_TRANSLATE_NOOP3("S", "Efficiency", "steps table: column of thrust per watt, short"),
        QT_TRANSLATE_NOOP3("S", "g/W", "unit: grams of thrust per watt"),
        QT_TRANSLATE_NOOP3("S", "Start (s)", "steps CSV: a step's first timestamp"),
        QT_TRANSLATE_NOOP3("S", "End (s)", "steps CSV: a step's last timestamp"),
        QT_TRANSLATE_NOOP3("S",
                           "No throttle was held long enough to settle: a step needs three "
                           "samples after its first second.",
                           "steps"),
        QT_TRANSLATE_NOOP3("S", "Internal resistance over the steps", "steps: fit"),
        QT_TRANSLATE_NOOP3("S", "KV over the steps", "steps: fit"),
        QT_TRANSLATE_NOOP3("S", "Corvane settled steps", "steps CSV: first header line"),
        QT_TRANSLATE_NOOP3("S", "Program", "steps CSV header"),
        QT_TRANSLATE_NOOP3("S", "Settings", "steps CSV header: the program's settings"),
        QT_TRANSLATE_NOOP3("S", "App version", "steps CSV header"),
        QT_TRANSLATE_NOOP3("S", "End reason", "steps CSV header: why the program stopped"),
        QT_TRANSLATE_NOOP3("S",
                           "Each throttle held, averaged once it settled: mean ± standard "
                           "deviation; n counts the settled samples.",
                           "report: the settled steps card's subtitle"),
        QT_TRANSLATE_NOOP3("S", "At the same throttle", "compare: the shared steps card"),
        QT_TRANSLATE_NOOP3("S",
                           "Each throttle both runs settled at. A change within 2 √(s₁²/n₁ + "
                           "s₂²/n₂) is within noise.",
                           "compare: the shared steps card's subtitle"),
        QT_TRANSLATE_NOOP3("S", "Throttle", "compare: shared steps column"),
        QT_TRANSLATE_NOOP3("S", "Reading", "compare: shared steps column"),
        QT_TRANSLATE_NOOP3("S", "Change", "compare: shared steps column"),
        QT_TRANSLATE_NOOP3("S", "Verdict", "compare: shared steps column"),
        QT_TRANSLATE_NOOP3("S", "within noise", "compare: a step's change is noise"),
        QT_TRANSLATE_NOOP3("S", "better", "compare: a step's change"),
        QT_TRANSLATE_NOOP3("S", "worse", "compare: a step's change"),
    }};
    // at() checks the index, so an enumerator beyond the last row throws std::out_of_range instead
    // of reading past the table.
    return s.text(entries.at(size_t(text)));
}

// The statistician's n reads the same in every language the product speaks.
QString stepCountHeader()
{
    return QStringLiteral("n");
}

QString stepMeanColumn(const S& s, MetricSeries series)
{
    // Default-constructed units give the headings of the unconverted readings, with thrust in
    // grams.
    return stepMeanColumn(s, DisplayUnits{}, series);
}

QString stepStdColumn(const S& s, MetricSeries series)
{
    return stepStdColumn(s, DisplayUnits{}, series);
}

QString stepMeanColumn(const S& s, const DisplayUnits& units, MetricSeries series)
{
    // Both values go into one arg() call, which does not search the inserted text again, so a
    // percent sign in a label or unit cannot be taken for a place marker.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 mean (%2)", "steps CSV column: reading, unit"))
        .arg(seriesLabel(s, series), seriesUnit(s, units, series));
}

QString stepStdColumn(const S& s, const DisplayUnits& units, MetricSeries series)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 std (%2)",
                                 "steps CSV column: the reading's sample standard deviation"))
        .arg(seriesLabel(s, series), seriesUnit(s, units, series));
}

// Needs no overload with DisplayUnits, since a count of samples has no unit.
QString stepCountColumn(const S& s, MetricSeries series)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 n", "steps CSV column: samples that hold the reading"))
        .arg(seriesLabel(s, series));
}

QString stepReadingText(StepReading reading, const ReadingStats& stats, int settledCount)
{
    return stepReadingText(reading, stats, settledCount, DisplayUnits{});
}

QString stepReadingText(StepReading reading, const ReadingStats& stats, int settledCount,
                        const DisplayUnits& units)
{
    if (!stats.mean)
        return QStringLiteral("—");
    const MetricSeries series = seriesOf(reading);
    QString text = format(series, stats.mean, units);
    // A spread is a difference, not a reading, hence formatDifference: a temperature of 2 °C is
    // 35.6 °F, but a deviation of 2 °C is 3.6 °F, without the scale's offset.
    if (stats.std)
        text += QStringLiteral(" ± ") + formatDifference(series, stats.std, units);
    // The count appears only when the reading is missing from some settled samples: 15 of 20 adds
    // "(n 15)", 20 of 20 adds nothing.
    if (stats.n < settledCount)
        text += QStringLiteral(" (%1 %2)").arg(stepCountHeader()).arg(stats.n);
    return text;
}

QString stepEfficiencyText(const std::optional<double>& efficiency)
{
    return stepEfficiencyText(efficiency, DisplayUnits{});
}

QString stepEfficiencyText(const std::optional<double>& efficiency, const DisplayUnits& units)
{
    // The test is for presence, so an efficiency of zero is still shown as a number.
    return efficiency ? shownNumber(units, Unit::gramPerWatt, *efficiency, 2) : QStringLiteral("—");
}

// Unconverted efficiency uses the translated "g/W" entry; the unit texts are asked only when the
// chosen units really change it. The efficiencyTitle function splits on the same condition, which
// keeps a heading and its unit in agreement.
QString efficiencyUnitText(const S& s, const DisplayUnits& units)
{
    return units.converts(Unit::gramPerWatt) ? shownUnitText(s, units, Unit::gramPerWatt)
                                             : stepText(s, StepText::efficiencyUnit);
}

QString efficiencyTitle(const S& s, const DisplayUnits& units)
{
    if (!units.converts(Unit::gramPerWatt))
        return chartText(s, ChartText::efficiencyAxis);
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Efficiency (%1)",
                                 "chart axis and column; %1 is a thrust unit per watt"))
        .arg(efficiencyUnitText(s, units));
}

// The count of steps selects the wording and fills %n, while the three place markers are filled
// afterwards in one pass. Value and half-width share `decimals`, so the interval reads at the same
// precision as the figure.
QString fitEstimateText(const S& s, const FitEstimate& estimate, int decimals, const QString& unit)
{
    return s
        .counted(estimate.count, "%1 ± %2 %3 (95 %, %n step)",
                 QT_TRANSLATE_N_NOOP3("S", "%1 ± %2 %3 (95 %, %n steps)",
                                      "a fit over the steps: value, half-width, unit"))
        .arg(formatFixed(estimate.value, decimals), formatFixed(estimate.halfWidth95, decimals),
             unit);
}

QString stepVerdictText(const S& s, StepVerdict verdict)
{
    switch (verdict) {
    case StepVerdict::withinNoise:
        return stepText(s, StepText::withinNoise);
    case StepVerdict::better:
        return stepText(s, StepText::better);
    case StepVerdict::worse:
        return stepText(s, StepText::worse);
    }
    // The switch has no default, which lets a compiler point out a verdict without a case.
    // Reaching this line is undefined behaviour, so a new StepVerdict value needs its case above.
    Q_UNREACHABLE();
}

QString figureWithinNoiseText(const S& s, const QString& noise)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Within the steps' noise of ±%1.",
                                 "compare: beside a figure whose change is noise"))
        .arg(noise);
}

// Resistance is given with one decimal in milliohms, KV as a whole number. Each mode other than
// `ir` takes the KV wording, so call this only for the two modes that measure a fit.
QString stepFitText(const S& s, AnalyzeMode mode, const FitEstimate& estimate)
{
    if (mode == AnalyzeMode::ir)
        return stepText(s, StepText::resistanceFit) + QStringLiteral(": ") +
               fitEstimateText(s, estimate, 1, figureUnitText(s, Unit::milliohm));
    return stepText(s, StepText::kvFit) + QStringLiteral(": ") +
           fitEstimateText(s, estimate, 0, figureUnitText(s, Unit::rpmPerVolt));
}

QString stepFitDisagreesText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S",
        "The figure above, read from single samples, lies outside the steps' interval: trust "
        "the steps.",
        "report: the described figure and the fit over the steps disagree"));
}

// `percent` is already a percentage, not a fraction. Rounding to tenths turns −0.84 into −8.4,
// then −8, and shows −0.8.
QString kvAgainstProfileText(const S& s, double percent, qint64 profileKv)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 % against the profile's %2 KV",
                                 "report: the measured KV against the profile's; signed percent"))
        // Rounded before it is signed: a change that rounds to nothing reads "+0.0", not "−0.0".
        .arg(formatSigned(std::round(percent * 10) / 10, 1))
        .arg(profileKv);
}

QString motorLoadedText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S",
        "The motor was loaded: its speed did not follow the voltage as a free motor's does. KV "
        "is measured without a propeller; take it off and run the program again.",
        "report: warning on a KV run"));
}

} // namespace corvane
