/*
 * Words the test conditions and the propeller coefficients for entry fields, reports and the steps
 * CSV. Fixed texts come from a table indexed by ConditionText, while values pass through the
 * shared formatters, which apply the chosen display units where a function takes them.
 * conditionRows and coefficientNotes assemble these pieces into report rows and notes, leaving the
 * physics to TestConditions and PropellerCoefficients. A missing measurement stays an empty
 * optional until the last step, where it becomes a dash.
 */
#include "condition_texts.h"

#include "chart_texts.h"
#include "domain/air_density.h"
#include "domain/format_fixed.h"
#include "quantity_texts.h"
#include "unit_texts.h"

#include <array>

namespace corvane {

namespace {

const QString noValue = QStringLiteral("—");

// Tests whether a value is present, not whether it is zero: a measured 0 with four decimals prints
// "0.0000", and only an empty optional gives the dash.
QString optionalFixed(const std::optional<double>& value, int decimals)
{
    return value ? formatFixed(*value, decimals) : noValue;
}

} // namespace

QString conditionText(const S& s, ConditionText text)
{
    // The enumerator's number is the index, so the entries must stand in the order of
    // ConditionText. A new text goes to the same position in both lists, and the array's size
    // grows with it.
    static constexpr std::array<S::Entry, 10> entries{{
        QT_TRANSLATE_NOOP3("S", "Test conditions", "conditions"),
        QT_TRANSLATE_NOOP3("S", "Air density", "conditions"),
        QT_TRANSLATE_NOOP3("S",
                           "The air the next run is recorded in, kept with its report. Give "
                           "the pressure or the site's altitude; leave empty what was not "
                           "measured.",
                           "conditions"),
        QT_TRANSLATE_NOOP3("S", "Normalised thrust", "conditions: steps column"),
        QT_TRANSLATE_NOOP3("S", "Ct", "conditions: steps column, the static thrust coefficient"),
        QT_TRANSLATE_NOOP3("S", "FM (system)",
                           "conditions: steps column, the whole drive's figure of merit"),
        QT_TRANSLATE_NOOP3("S",
                           "FM is the whole system's (motor, ESC and propeller together), on "
                           "the electrical power: the bench measures no torque.",
                           "conditions"),
        QT_TRANSLATE_NOOP3("S",
                           "Normalised thrust is the thrust × 1.225 / ρ: what the step would "
                           "give in sea-level standard air.",
                           "conditions"),
        QT_TRANSLATE_NOOP3("S", "Ct and FM need the profile's propeller diameter.", "conditions"),
        QT_TRANSLATE_NOOP3("S", "Coefficients", "conditions: the steps CSV's header"),
    }};
    // The last enumerator, coefficients, has index 9, and 9 + 1 matches the ten entries. This ties
    // the two sizes together at compile time but can't notice two entries that changed places.
    static_assert(entries.size() == size_t(ConditionText::coefficients) + 1);
    return s.text(entries.at(size_t(text)));
}

QString conditionLabel(const S& s, ConditionField field)
{
    // Without a default case the compiler can warn when a new field has no label. Q_UNREACHABLE
    // promises that control never gets past the switch, so a value outside the enumeration is
    // undefined behaviour.
    switch (field) {
    case ConditionField::airTemp:
        return s.text(QT_TRANSLATE_NOOP3("S", "Air temperature", "conditions"));
    case ConditionField::pressure:
        return s.text(QT_TRANSLATE_NOOP3("S", "Air pressure", "conditions"));
    case ConditionField::altitude:
        return s.text(QT_TRANSLATE_NOOP3("S", "Site altitude", "conditions"));
    case ConditionField::humidity:
        return s.text(QT_TRANSLATE_NOOP3("S", "Relative humidity", "conditions"));
    }
    Q_UNREACHABLE();
}

QString conditionValueText(const S& s, ConditionField field, double value,
                           const DisplayUnits& units)
{
    return shownValueText(s, units, conditionUnit(field), value, conditionDecimals(field));
}

QString conditionRangeText(const S& s, ConditionField field, const DisplayUnits& units)
{
    const ConditionRange range = conditionRange(field);
    const Unit unit = conditionUnit(field);
    // Both ends are converted before they are written, without decimals, and the unit follows
    // once. A range of −40 to 60 °C in Fahrenheit is −40 × 1.8 + 32 = −40 and 60 × 1.8 + 32 = 140.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 to %2 %3", "conditions: a field's range"))
        .arg(shownNumber(units, unit, range.min, 0), shownNumber(units, unit, range.max, 0),
             shownUnitText(s, units, unit));
}

QString airDensityText(const S& s, double density)
{
    return formatFixed(density, 3) + QLatin1Char(' ') + unitText(s, Unit::kilogramPerCubicMetre);
}

std::vector<std::pair<QString, QString>> conditionRows(const S& s, const AnalysisRun& run,
                                                       const DisplayUnits& units)
{
    return run.conditions() ? conditionRows(s, *run.conditions(), units)
                            : std::vector<std::pair<QString, QString>>{};
}

std::vector<std::pair<QString, QString>> conditionRows(const S& s, const TestConditions& conditions,
                                                       const DisplayUnits& units)
{
    // Without this check a run with nothing measured would get four rows of dashes.
    if (conditions.isEmpty())
        return {};
    const auto valueOf = [&](ConditionField field) {
        const std::optional<double> value = conditions.value(field);
        return value ? conditionValueText(s, field, *value, units) : noValue;
    };
    QString pressure = valueOf(ConditionField::pressure);
    // A measured pressure wins over the altitude, which then appears in no row. Only when the
    // altitude stands in for it does the row name both. The altitude being set is also what the
    // dereference of pressureHpa() relies on.
    if (!conditions.pressure && conditions.altitude)
        pressure = s.text(QT_TRANSLATE_NOOP3("S", "%1, from the site altitude of %2",
                                             "conditions: the pressure row"))
                       .arg(conditionValueText(s, ConditionField::pressure,
                                               *conditions.pressureHpa(), units),
                            valueOf(ConditionField::altitude));
    const std::optional<double> density = conditions.density();
    return {
        {conditionLabel(s, ConditionField::airTemp), valueOf(ConditionField::airTemp)},
        {conditionLabel(s, ConditionField::pressure), pressure},
        {conditionLabel(s, ConditionField::humidity), valueOf(ConditionField::humidity)},
        {conditionText(s, ConditionText::airDensity),
         density ? airDensityText(s, *density)
                 : s.text(QT_TRANSLATE_NOOP3("S", "— (needs the temperature and the pressure)",
                                             "conditions: the density row"))},
    };
}

std::vector<QString> coefficientNotes(const S& s, const PropellerCoefficients& coefficients)
{
    std::vector<QString> notes;
    // This note and the next don't depend on Ct or FM, so they come before the early return. As an
    // example of the first, 1000 g measured at 1.189 kg/m³ normalises to 1000 × 1.225 / 1.189,
    // about 1030 g.
    if (coefficients.anyNormalised())
        notes.push_back(conditionText(s, ConditionText::normalisedNote));
    if (!coefficients.hasDiameter())
        notes.push_back(conditionText(s, ConditionText::noDiameterNote));
    // The remaining notes explain Ct and FM, so they would refer to empty columns when no step has
    // either.
    if (!coefficients.anyCt() && !coefficients.anyFm())
        return notes;
    if (coefficients.standardAir())
        notes.push_back(
            s.text(QT_TRANSLATE_NOOP3("S",
                                      "Ct and FM in standard air, %1: the run gives no air "
                                      "temperature and pressure.",
                                      "conditions"))
                .arg(airDensityText(s, standardAirDensity)));
    else
        notes.push_back(
            s.text(QT_TRANSLATE_NOOP3("S", "Ct and FM at the run's air density, %1.", "conditions"))
                .arg(airDensityText(s, coefficients.density())));
    // The lone percent sign after %1 is followed by a space and a colon, so arg() leaves it in the
    // text. The mean is written by ctText to keep the same four decimals as the steps.
    if (coefficients.meanCt())
        notes.push_back(
            s.text(QT_TRANSLATE_NOOP3("S", "Mean Ct over the steps above %1 %: %2.", "conditions"))
                .arg(formatFixed(PropellerCoefficients::meanCtThrottle, 0),
                     ctText(coefficients.meanCt())));
    if (coefficients.anyFm())
        notes.push_back(conditionText(s, ConditionText::fmNote));
    return notes;
}

QString normalisedThrustColumn(const S& s, const DisplayUnits& units)
{
    // The unit is the one the thrust series itself uses, so the normalised column can be compared
    // with the measured one directly.
    return s.text(QT_TRANSLATE_NOOP3("S", "Normalised thrust (%1)", "steps CSV column: its unit"))
        .arg(seriesUnit(s, units, MetricSeries::thrust));
}

QString ctText(const std::optional<double>& ct)
{
    return optionalFixed(ct, 4);
}

QString fmText(const std::optional<double>& fm)
{
    return optionalFixed(fm, 3);
}

} // namespace corvane
