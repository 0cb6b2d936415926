#include "step_texts.h"

#include "chart_texts.h"
#include "domain/format_fixed.h"
#include "run_texts.h"

#include <array>

namespace corvane {

QString stepText(const S& s, StepText text)
{
    static constexpr std::array<S::Entry, 14> entries{{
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
    }};
    return s.text(entries.at(size_t(text)));
}

// The statistician's n reads the same in every language the product speaks.
QString stepCountHeader()
{
    return QStringLiteral("n");
}

QString stepMeanColumn(const S& s, MetricSeries series)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 mean (%2)", "steps CSV column: reading, unit"))
        .arg(seriesLabel(s, series), seriesUnit(s, series));
}

QString stepStdColumn(const S& s, MetricSeries series)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 std (%2)",
                                 "steps CSV column: the reading's sample standard deviation"))
        .arg(seriesLabel(s, series), seriesUnit(s, series));
}

QString stepCountColumn(const S& s, MetricSeries series)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 n", "steps CSV column: samples that hold the reading"))
        .arg(seriesLabel(s, series));
}

QString stepReadingText(StepReading reading, const ReadingStats& stats, int settledCount)
{
    if (!stats.mean)
        return QStringLiteral("—");
    const MetricSeries series = seriesOf(reading);
    QString text = format(series, stats.mean);
    if (stats.std)
        text += QStringLiteral(" ± ") + format(series, stats.std);
    if (stats.n < settledCount)
        text += QStringLiteral(" (%1 %2)").arg(stepCountHeader()).arg(stats.n);
    return text;
}

QString stepEfficiencyText(const std::optional<double>& efficiency)
{
    return efficiency ? formatFixed(*efficiency, 2) : QStringLiteral("—");
}

QString fitEstimateText(const S& s, const FitEstimate& estimate, int decimals, const QString& unit)
{
    return s
        .counted(estimate.count, "%1 ± %2 %3 (95 %, %n step)",
                 QT_TRANSLATE_N_NOOP3("S", "%1 ± %2 %3 (95 %, %n steps)",
                                      "a fit over the steps: value, half-width, unit"))
        .arg(formatFixed(estimate.value, decimals), formatFixed(estimate.halfWidth95, decimals),
             unit);
}

} // namespace corvane
