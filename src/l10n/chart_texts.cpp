/*
 * Supplies chart wording in two ways: fixed texts come from a table indexed by ChartText, and
 * series titles are assembled from the series' label and unit. The unit comes from the series'
 * attributes, either as it stands or converted to the operator's chosen display units.
 */
#include "chart_texts.h"

#include "quantity_texts.h"
#include "run_texts.h"
#include "unit_texts.h"

#include <array>

namespace corvane {

QString chartText(const S& s, ChartText text)
{
    // The order must match ChartText exactly, since the enumerator's value is the index: kvTitle
    // is 9 and picks "Speed vs motor voltage". An enumerator inserted in the middle without its
    // entry shifts the later texts with no compile error.
    static constexpr std::array<S::Entry, 26> entries{{
        QT_TRANSLATE_NOOP3("S", "Time (s)", "chart axis"),
        QT_TRANSLATE_NOOP3("S", "Temperature (°C)", "chart axis"),
        QT_TRANSLATE_NOOP3("S", "Temperatures over time", "chart"),
        QT_TRANSLATE_NOOP3("S", "Both probes share the axis — they share a unit.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Thrust vs power", "chart"),
        QT_TRANSLATE_NOOP3("S", "A straight line here means efficiency held.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Efficiency vs throttle", "chart"),
        QT_TRANSLATE_NOOP3("S", "Thrust bought per watt drawn.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Efficiency (g/W)", "chart axis and series"),
        QT_TRANSLATE_NOOP3("S", "Speed vs motor voltage", "chart"),
        QT_TRANSLATE_NOOP3("S", "The slope of this line is KV.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Motor voltage (V)", "chart axis"),
        QT_TRANSLATE_NOOP3("S", "Pack voltage vs current", "chart"),
        QT_TRANSLATE_NOOP3("S", "The slope of this line is the internal resistance.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "The steeper line is the tireder pack.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Measured", "chart series"),
        QT_TRANSLATE_NOOP3("S", "Fitted line", "chart series"),
        QT_TRANSLATE_NOOP3("S", "Thrust response", "chart"),
        QT_TRANSLATE_NOOP3("S", "Speed response", "chart"),
        QT_TRANSLATE_NOOP3("S", "Commanded throttle", "chart"),
        QT_TRANSLATE_NOOP3("S", "Thrust over the run", "chart"),
        QT_TRANSLATE_NOOP3("S", "Pack voltage", "chart"),
        QT_TRANSLATE_NOOP3("S", "Power drawn", "chart"),
        QT_TRANSLATE_NOOP3("S", "Efficiency vs thrust", "chart"),
        QT_TRANSLATE_NOOP3("S", "What each gram costs as the load grows.", "chart note"),
        QT_TRANSLATE_NOOP3("S", "Settled steps, mean ± 1 std", "chart legend: the step markers"),
    }};
    // at() checks the index, so an enumerator added at the end without an entry throws
    // std::out_of_range instead of reading past the table.
    return s.text(entries.at(size_t(text)));
}

QString seriesUnit(const S& s, MetricSeries series)
{
    return unitText(s, attributesOf(series).unit);
}

QString seriesUnit(const S& s, const DisplayUnits& units, MetricSeries series)
{
    // Starts from the same unit as the overload above, but lets the chosen units replace it, as
    // kgf does for grams.
    return shownUnitText(s, units, attributesOf(series).unit);
}

QString seriesAxisTitle(const S& s, MetricSeries series)
{
    // Delegates with default display units, so the title is put together in one place.
    return seriesAxisTitle(s, DisplayUnits{}, series);
}

QString seriesAxisTitle(const S& s, const DisplayUnits& units, MetricSeries series)
{
    // The label and unit are already translated; the brackets and their order are the same in
    // every language.
    return seriesLabel(s, series) + QStringLiteral(" (") + seriesUnit(s, units, series) +
           QStringLiteral(")");
}

QString seriesOverTimeTitle(const S& s, MetricSeries series)
{
    // The label goes in through a marker, so a translation can put it anywhere in the phrase.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 over time", "chart")).arg(seriesLabel(s, series));
}

QString seriesVersusThrottleTitle(const S& s, MetricSeries series)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 vs throttle", "chart")).arg(seriesLabel(s, series));
}

} // namespace corvane
