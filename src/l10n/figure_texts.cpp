/*
 * Turns computed figures into display text in the catalogue's language. Labels and notes are
 * looked up by key in two constant tables and have their marks filled in by filled, with the
 * figure's own text as the fallback for an unknown key. Values take another path: figures, trace
 * readings and comparison sides pass their parts to the two figureValueText overloads, where the
 * one taking DisplayUnits converts if it can and otherwise hands over to the plain one. The
 * functions keep no state between calls, so their order does not matter.
 */
#include "figure_texts.h"

#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "quantity_texts.h"
#include "unit_texts.h"

#include <array>
#include <cmath>

namespace corvane {

namespace {

// A catalogue text whose %1, %2, %3 stand for the arguments, each printed with its own
// count of decimals; an argument's unit, written after it in the text, follows the chosen
// units.
struct Template {
    // Compared exactly, case included. Renaming a key here makes figures that still carry the old
    // one fall back to their own text.
    const char* key;
    // Holds the untranslated source; the translation is fetched each time the row is filled, which
    // lets a constexpr table serve any language.
    S::Entry entry;
    // Position i belongs to mark i + 1, so {3, 0} prints %1 with three decimals and %2 with none.
    // Positions left out of a row are zero.
    std::array<int, 3> decimals = {0, 0, 0};
    // The rows set this for thrusts in grams and for a temperature. Amperes, volts and watts stay
    // Unit::none, their symbols being simply part of the translated text.
    std::array<Unit, 3> units = {Unit::none, Unit::none, Unit::none};
};

// Labels of computed figures and of the profile's worked-out facts.
constexpr std::array<Template, 32> labels{{
    {"kv", QT_TRANSLATE_NOOP3("S", "Motor KV", "figure")},
    {"no_load_offset", QT_TRANSLATE_NOOP3("S", "No-load offset", "figure")},
    {"voltage_span", QT_TRANSLATE_NOOP3("S", "Effective voltage", "figure")},
    {"max_rpm", QT_TRANSLATE_NOOP3("S", "Max RPM", "figure")},
    {"resistance", QT_TRANSLATE_NOOP3("S", "Internal resistance", "figure")},
    {"open_circuit", QT_TRANSLATE_NOOP3("S", "Open-circuit voltage", "figure")},
    {"sag", QT_TRANSLATE_NOOP3("S", "Sag at %1 A", "figure; %1 is a current"), {1}},
    {"internal_loss", QT_TRANSLATE_NOOP3("S", "Loss at %1 A", "figure; %1 is a current"), {1}},
    {"peak_efficiency", QT_TRANSLATE_NOOP3("S", "Peak efficiency", "figure")},
    {"peak_throttle", QT_TRANSLATE_NOOP3("S", "Peak at throttle", "figure")},
    {"top_efficiency", QT_TRANSLATE_NOOP3("S", "At full throttle", "figure")},
    {"thrust_at_peak", QT_TRANSLATE_NOOP3("S", "Thrust at peak", "figure")},
    {"efficiency_cost",
     QT_TRANSLATE_NOOP3("S", "Cost of the last %1 %", "figure; %1 is a span of throttle")},
    {"rise_time", QT_TRANSLATE_NOOP3("S", "Rise time", "figure")},
    {"settled_thrust", QT_TRANSLATE_NOOP3("S", "Settled thrust", "figure")},
    {"overshoot", QT_TRANSLATE_NOOP3("S", "Overshoot", "figure")},
    {"held_for", QT_TRANSLATE_NOOP3("S", "Held for", "figure")},
    {"thrust_hold", QT_TRANSLATE_NOOP3("S", "Thrust hold", "figure")},
    {"pack_sag", QT_TRANSLATE_NOOP3("S", "Pack sag", "figure")},
    {"duration", QT_TRANSLATE_NOOP3("S", "Duration", "figure")},
    {"esc_rise_rate", QT_TRANSLATE_NOOP3("S", "ESC rise rate", "figure")},
    {"motor_rise_rate", QT_TRANSLATE_NOOP3("S", "Motor rise rate", "figure")},
    {"max_thrust", QT_TRANSLATE_NOOP3("S", "Max thrust", "figure")},
    {"throttle_span",
     QT_TRANSLATE_NOOP3("S", "Throttle held",
                        "figure; the lowest to the highest throttle of a hand-driven session")},
    {"max_power", QT_TRANSLATE_NOOP3("S", "Max power", "figure")},
    {"max_current", QT_TRANSLATE_NOOP3("S", "Max current", "figure")},
    {"max_esc_temp", QT_TRANSLATE_NOOP3("S", "Max ESC temp", "figure")},
    {"max_motor_temp", QT_TRANSLATE_NOOP3("S", "Max motor temp", "figure")},
    {"pack_voltage", QT_TRANSLATE_NOOP3("S", "Pack voltage", "figure")},
    {"free_speed", QT_TRANSLATE_NOOP3("S", "Free speed at full charge", "figure")},
    {"tip_speed", QT_TRANSLATE_NOOP3("S", "Tip speed at the RPM limit", "figure")},
    {"disc_area", QT_TRANSLATE_NOOP3("S", "Disc area", "figure")},
}};

// The declared size has to match the number of rows: a surplus row does not compile, while too
// large a size leaves trailing rows with a null key. As an example of a full row, prop_size with
// the arguments 10, 4.5 and 2 reads "10.0×4.5, 2 blades" in English, following its decimals {1, 1,
// 0}.
constexpr std::array<Template, 28> notes{{
    {"needs_rpm_points",
     QT_TRANSLATE_NOOP3("S", "Needs RPM at two or more throttle points", "figure note")},
    {"crosses_zero_volts",
     QT_TRANSLATE_NOOP3("S", "Where the fitted line crosses zero volts", "figure note")},
    {"needs_voltage_sag",
     QT_TRANSLATE_NOOP3("S", "Needs voltage sag across a spread of current", "figure note")},
    {"fit_at_zero_current",
     QT_TRANSLATE_NOOP3("S", "The fitted line at zero current", "figure note")},
    {"burnt_inside_pack",
     QT_TRANSLATE_NOOP3("S", "Burnt inside the pack, not by the motor", "figure note")},
    {"needs_thrust_and_power",
     QT_TRANSLATE_NOOP3("S", "Needs thrust and power together", "figure note")},
    {"at_throttle", QT_TRANSLATE_NOOP3("S", "At %1 % throttle", "figure note; %1 is a throttle")},
    {"throttle_and_thrust",
     QT_TRANSLATE_NOOP3("S", "%1 % throttle, %2 g", "figure note; a throttle and a thrust"),
     {0, 0},
     {Unit::none, Unit::gram}},
    {"drawing_watts", QT_TRANSLATE_NOOP3("S", "Drawing %1 W", "figure note; %1 is a power")},
    {"needs_thrust_through_step",
     QT_TRANSLATE_NOOP3("S", "Needs thrust through the step", "figure note")},
    {"to_settled_thrust",
     QT_TRANSLATE_NOOP3("S", "To 90 % of %1 g", "figure note; %1 is the settled thrust"),
     {0},
     {Unit::gram}},
    {"peak_thrust",
     QT_TRANSLATE_NOOP3("S", "Peak %1 g", "figure note; %1 is a thrust"),
     {1},
     {Unit::gram}},
    {"needs_thrust_across_run",
     QT_TRANSLATE_NOOP3("S", "Needs thrust across the run", "figure note")},
    {"end_against_start", QT_TRANSLATE_NOOP3("S", "End of run against its start", "figure note")},
    {"end_against_start_fading",
     QT_TRANSLATE_NOOP3("S", "End of run against its start — fading", "figure note")},
    {"down_to_volts", QT_TRANSLATE_NOOP3("S", "Down to %1 V", "figure note; %1 is a voltage"), {2}},
    {"needs_esc_temp", QT_TRANSLATE_NOOP3("S", "Needs ESC temperature over time", "figure note")},
    {"needs_load_cell", QT_TRANSLATE_NOOP3("S", "Needs a load cell reading", "figure note")},
    {"started_at_temp",
     QT_TRANSLATE_NOOP3("S", "Started at %1 °C", "figure note; %1 is a temperature"),
     {1},
     {Unit::celsius}},
    {"fit_quality",
     QT_TRANSLATE_NOOP3("S", "R² %1 over %2 samples", "figure note; fit quality, sample count"),
     {3, 0}},
    {"fit_weak",
     QT_TRANSLATE_NOOP3("S", "R² %1 over %2 samples — scattered, treat as a hint",
                        "figure note; fit quality, sample count"),
     {3, 0}},
    {"cells_and_full_volts",
     QT_TRANSLATE_NOOP3("S", "%1S · %2 V full", "figure note; cell count, full-charge voltage"),
     {0, 1}},
    {"needs_motor_kv", QT_TRANSLATE_NOOP3("S", "Set the motor KV to estimate it", "figure note")},
    {"needs_cells", QT_TRANSLATE_NOOP3("S", "Set the cell count to estimate it", "figure note")},
    {"battery_check_off",
     QT_TRANSLATE_NOOP3("S", "0S · the bench does not check the voltage", "figure note")},
    {"kv_times_volts",
     QT_TRANSLATE_NOOP3("S", "%1 KV × %2 V, unloaded", "figure note; motor KV, pack voltage"),
     {0, 1}},
    {"mach", QT_TRANSLATE_NOOP3("S", "Mach %1", "figure note; a Mach number"), {2}},
    {"prop_size",
     QT_TRANSLATE_NOOP3("S", "%1×%2, %3 blades", "figure note; diameter, pitch, blade count"),
     {1, 1, 0}},
}};

// Searches from the first row on, so of two rows with the same key the earlier wins. The result
// points into a table that lives as long as the program, and null means an unknown key, which
// callers must check for. N is deduced, so labels and notes share the search despite their
// different sizes.
template <size_t N>
const Template* templateOf(const std::array<Template, N>& templates, const QString& key)
{
    for (const Template& entry : templates) {
        // Wrapping the key as Latin-1 avoids building a QString for each row, and requires keys to
        // stay within that character set.
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

// Replaces the marks one position at a time. With to_settled_thrust, the argument 1600 and no
// conversion, the first pass turns "To 90 % of %1 g" into "To 90 % of 1600 g"; the other two
// passes find no mark and change nothing.
QString filled(const S& s, const Template& entry, const std::vector<double>& args,
               const DisplayUnits& units = {})
{
    // Translated before anything is filled in, because the translation may order the marks
    // differently from the English.
    QString text = s.text(entry.entry);
    for (size_t i = 0; i < entry.decimals.size(); ++i) {
        // Marks count from one and positions from zero: i = 0 looks for "%1".
        const QString mark = QLatin1Char('%') + QString::number(i + 1);
        const Unit unit = entry.units[i];
        // The unit symbol must be swapped while the mark is still there, since the mark and one
        // space are what tie the symbol to this argument. A translation therefore has to write the
        // mark, a plain space and exactly the symbol unitText gives; otherwise the converted
        // number would stand beside the old unit.
        if (units.converts(unit))
            text.replace(mark + QLatin1Char(' ') + unitText(s, unit),
                         mark + QLatin1Char(' ') + shownUnitText(s, units, unit));
        // A number the figure did not supply, or could not compute, shows as not computed.
        const bool known = i < args.size() && std::isfinite(args[i]);
        // The bounds test comes before args[i] is read, so a short argument list is allowed: "sag"
        // without arguments reads "Sag at — A".
        text.replace(mark, known ? shownNumber(units, unit, args[i], entry.decimals[i])
                                 : QStringLiteral("—"));
    }
    return text;
}

// The decimals a figure's number was written with; none when it is not a single number.
std::optional<int> decimalsIn(const QString& number)
{
    bool isNumber = false;
    number.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    // "1624.8" has six characters and its point at index 4, giving 6 - 4 - 1 = 1 decimal; "1625"
    // has no point and gives 0.
    return point < 0 ? 0 : int(number.size() - point - 1);
}

} // namespace

QString figureLabelOf(const S& s, const QString& key, const std::vector<double>& labelArgs,
                      const QString& fallback)
{
    const Template* entry = templateOf(labels, key);
    // Filled with default units, which suits this table: no label row tags an argument with a
    // unit.
    return entry ? filled(s, *entry, labelArgs) : fallback;
}

QString figureLabel(const S& s, const RunFigure& figure)
{
    return figureLabelOf(s, figure.key, figure.labelArgs, figure.label);
}

QString figureValueText(const S& s, const QString& key, Unit unit, const QString& display,
                        const QString& number)
{
    // The stored display already reads correctly in English. In the other cases there is no unit
    // to translate, no separate number to rebuild from, or a display that is the bare number, to
    // which a unit must not be added.
    if (s.language() == Language::english || unit == Unit::none || number.isEmpty() ||
        number == display)
        return display;
    // The number's text is reused as it stands, so its digits match the stored display and only
    // the unit's wording changes.
    const QString value = number + QLatin1Char(' ') + unitText(s, unit);
    // The efficiency given up says what it is a share of.
    if (key == QLatin1String("efficiency_cost"))
        return s
            .text(QT_TRANSLATE_NOOP3("S", "%1 efficiency",
                                     "figure value: a share of efficiency given up"))
            .arg(value);
    return value;
}

QString figureValueText(const S& s, const DisplayUnits& units, const QString& key, Unit unit,
                        const QString& display, const QString& number, std::optional<double> value)
{
    // Taken from the text because the double does not record how many decimals were shown.
    const std::optional<int> decimals = decimalsIn(number);
    // Converting needs a unit that the chosen units change, the raw value and a decimal count. If
    // one is missing, the stored unit is kept and just its language changes. This test also makes
    // the two dereferences below valid.
    if (!units.converts(unit) || !value || !decimals || number == display)
        return figureValueText(s, key, unit, display, number);
    // Reached in English too, because the stored display is written in the stored unit. The
    // conversion starts from the raw value, and number contributes nothing but its decimals, 1 for
    // "1624.8".
    return shownValueText(s, units, unit, *value, *decimals);
}

QString figureDisplay(const S& s, const RunFigure& figure)
{
    return figureValueText(s, figure.key, figure.unit, figure.display, figure.number);
}

QString figureDisplay(const S& s, const DisplayUnits& units, const RunFigure& figure)
{
    // The raw value goes along as well; a figure without one is shown in its stored unit.
    return figureValueText(s, units, figure.key, figure.unit, figure.display, figure.number,
                           figure.value);
}

QString traceReadingText(const S& s, const FigureTrace& trace, const FigureReading& reading)
{
    // Key and unit belong to the trace and are shared by its readings, while display and number
    // come from the single reading.
    return figureValueText(s, trace.key, trace.unit, reading.display, reading.number);
}

QString traceReadingText(const S& s, const DisplayUnits& units, const FigureTrace& trace,
                         const FigureReading& reading)
{
    return figureValueText(s, units, trace.key, trace.unit, reading.display, reading.number,
                           reading.value);
}

QString deltaDisplayA(const S& s, const FigureDelta& delta)
{
    // Both sides of a comparison use the delta's one key and unit, so A and B are worded alike.
    return figureValueText(s, delta.key, delta.unit, delta.displayA, delta.numberA);
}

QString deltaDisplayB(const S& s, const FigureDelta& delta)
{
    return figureValueText(s, delta.key, delta.unit, delta.displayB, delta.numberB);
}

QString deltaDisplayA(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    return figureValueText(s, units, delta.key, delta.unit, delta.displayA, delta.numberA,
                           delta.valueA);
}

QString deltaDisplayB(const S& s, const DisplayUnits& units, const FigureDelta& delta)
{
    return figureValueText(s, units, delta.key, delta.unit, delta.displayB, delta.numberB,
                           delta.valueB);
}

std::optional<QString> deltaChangeText(const S& s, const FigureDelta& delta)
{
    // Goes through the converting overload with default units, which keeps the sign and unit rules
    // in one place.
    return deltaChangeText(s, DisplayUnits{}, delta);
}

std::optional<QString> deltaChangeText(const S& s, const DisplayUnits& units,
                                       const FigureDelta& delta)
{
    // An empty change ends the function here, so the dereferences below always have a value.
    const std::optional<double> change = delta.change();
    if (!change)
        return std::nullopt;
    // The change is a difference: a temperature's converts without the offset, a thrust's
    // keeps the resolution of its grams.
    const QString number =
        units.converts(delta.unit)
            ? formatSigned(units.differenceOf(delta.unit, *change),
                           units.decimalsOf(delta.unit, signedDecimalsOf(*change)))
            : formatSigned(*change);
    // The symbol is asked for with the same units as the number above, so the two agree. A delta
    // without a unit ends after the signed number.
    return delta.unit == Unit::none
               ? number
               : number + QLatin1Char(' ') + shownUnitText(s, units, delta.unit);
}

std::optional<QString> figureNote(const S& s, const RunFigure& figure)
{
    return figureNote(s, DisplayUnits{}, figure);
}

std::optional<QString> figureNote(const S& s, const DisplayUnits& units, const RunFigure& figure)
{
    // The optional key is tested before it is dereferenced. A figure without a key and one whose
    // key is not in the table both end at figure.note, which may itself be empty.
    const Template* entry = figure.noteKey ? templateOf(notes, *figure.noteKey) : nullptr;
    return entry ? filled(s, *entry, figure.noteArgs, units) : figure.note;
}

} // namespace corvane
