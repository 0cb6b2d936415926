/*
 * Turns values kept in stored units, such as grams or °C, into text in the units the operator has
 * chosen. The number and its unit take separate paths, shownNumber and shownUnitText, and
 * shownValueText joins them with a space; the thrust, temperature, rate and efficiency functions
 * fix the stored unit and pass the rest on. Both paths need the same DisplayUnits and the same
 * stored unit, or the number and the symbol beside it disagree. The names for the settings card
 * are strings of their own, not built from the symbols.
 */
#include "quantity_texts.h"

#include "domain/format_fixed.h"
#include "unit_texts.h"

namespace corvane {

QString thrustUnitText(const S& s, ThrustUnit unit)
{
    switch (unit) {
    case ThrustUnit::gram:
        return unitText(s, Unit::gram);
    case ThrustUnit::kilogramForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "kgf", "unit: kilogram-force"));
    case ThrustUnit::newton:
        return s.text(QT_TRANSLATE_NOOP3("S", "N", "unit: newtons"));
    case ThrustUnit::ounceForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "ozf", "unit: ounce-force"));
    case ThrustUnit::poundForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "lbf", "unit: pound-force"));
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a unit is added. Reaching this line is undefined behaviour, so a unit cast from a
    // number must be a valid enumerator.
    Q_UNREACHABLE();
}

QString temperatureUnitText(TemperatureUnit unit)
{
    return unit == TemperatureUnit::fahrenheit ? QStringLiteral("°F") : unitSymbol(Unit::celsius);
}

QString shownUnitText(const S& s, const DisplayUnits& units, Unit stored)
{
    if (!units.converts(stored))
        return unitText(s, stored);
    switch (stored) {
    case Unit::gram:
        return thrustUnitText(s, units.thrust);
    case Unit::gramPerWatt:
        // With pound-force chosen this reads "lbf/W": the thrust half follows the setting, the
        // watt half stays.
        return thrustUnitText(s, units.thrust) + QLatin1Char('/') + unitText(s, Unit::watt);
    case Unit::celsius:
        return temperatureUnitText(units.temperature);
    case Unit::celsiusPerMinute:
        // Unconverted units have already returned above, which leaves Fahrenheit as the one case
        // for a rate, so the text can be fixed here.
        return s.text(QT_TRANSLATE_NOOP3("S", "°F/min", "unit: degrees Fahrenheit per minute"));
    default:
        return unitText(s, stored);
    }
}

QString shownNumber(const DisplayUnits& units, Unit stored, double value, int decimals)
{
    // The decimals have to change along with the value: 5 g/W is 0.005 kgf/W, which would read
    // "0.0" with the one decimal that suits the stored unit.
    return formatFixed(units.valueOf(stored, value), units.decimalsOf(stored, decimals));
}

QString shownValueText(const S& s, const DisplayUnits& units, Unit stored, double value,
                       int decimals)
{
    return shownNumber(units, stored, value, decimals) + QLatin1Char(' ') +
           shownUnitText(s, units, stored);
}

QString thrustText(const S& s, const DisplayUnits& units, double grams, int decimals)
{
    return shownValueText(s, units, Unit::gram, grams, decimals);
}

QString temperatureText(const S& s, const DisplayUnits& units, double celsius, int decimals)
{
    return shownValueText(s, units, Unit::celsius, celsius, decimals);
}

QString temperatureRateText(const S& s, const DisplayUnits& units, double celsiusPerMinute,
                            int decimals)
{
    return shownValueText(s, units, Unit::celsiusPerMinute, celsiusPerMinute, decimals);
}

QString efficiencyText(const S& s, const DisplayUnits& units, double gramsPerWatt, int decimals)
{
    return shownValueText(s, units, Unit::gramPerWatt, gramsPerWatt, decimals);
}

QString thrustUnitName(const S& s, ThrustUnit unit)
{
    switch (unit) {
    case ThrustUnit::gram:
        return s.text(QT_TRANSLATE_NOOP3("S", "Grams (g)", "settings: a thrust unit"));
    case ThrustUnit::kilogramForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "Kilogram-force (kgf)", "settings: a thrust unit"));
    case ThrustUnit::newton:
        return s.text(QT_TRANSLATE_NOOP3("S", "Newtons (N)", "settings: a thrust unit"));
    case ThrustUnit::ounceForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "Ounce-force (ozf)", "settings: a thrust unit"));
    case ThrustUnit::poundForce:
        return s.text(QT_TRANSLATE_NOOP3("S", "Pound-force (lbf)", "settings: a thrust unit"));
    }
    Q_UNREACHABLE();
}

QString temperatureUnitName(const S& s, TemperatureUnit unit)
{
    switch (unit) {
    case TemperatureUnit::celsius:
        return s.text(
            QT_TRANSLATE_NOOP3("S", "Degrees Celsius (°C)", "settings: a temperature unit"));
    case TemperatureUnit::fahrenheit:
        return s.text(
            QT_TRANSLATE_NOOP3("S", "Degrees Fahrenheit (°F)", "settings: a temperature unit"));
    }
    Q_UNREACHABLE();
}

} // namespace corvane
