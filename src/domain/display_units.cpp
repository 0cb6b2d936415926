/*
 * Converts values between stored grams and degrees Celsius and the units chosen for display, and
 * turns those choices into short names and back. Thrust rests on one table of grams per unit,
 * dividing to show and multiplying to store. Temperature has separate paths for readings, which
 * take the 32 degree offset, and for rates and differences, which do not. Lookups by name compare
 * against the forward names, so each name is spelled in one place.
 */
#include "display_units.h"

#include <cmath>

#include <QStringList>

namespace corvane {

namespace {

// The standard gravity, m/s², by definition.
constexpr double standardGravity = 9.80665;
// The avoirdupois ounce and pound in grams, by definition.
constexpr double gramsPerOunce = 28.349523125;
// Sixteen of the ounces above make exactly this pound.
constexpr double gramsPerPound = 453.59237;

// Efficiency counts as thrust because only its grams convert; the watts below the line stay as
// they are.
bool isThrust(Unit unit)
{
    return unit == Unit::gram || unit == Unit::gramPerWatt;
}

bool isTemperature(Unit unit)
{
    return unit == Unit::celsius || unit == Unit::celsiusPerMinute;
}

} // namespace

double gramsPer(ThrustUnit unit)
{
    switch (unit) {
    case ThrustUnit::gram:
        return 1.0;
    case ThrustUnit::kilogramForce:
        return 1000.0;
    case ThrustUnit::newton:
        // About 101.97 g, so 1000 g reads as roughly 9.81 N.
        return 1000.0 / standardGravity;
    case ThrustUnit::ounceForce:
        return gramsPerOunce;
    case ThrustUnit::poundForce:
        return gramsPerPound;
    }
    // A new thrust unit needs a case here and in thrustUnitName, and an entry in allThrustUnits
    // before it can be found by name.
    Q_UNREACHABLE();
}

QString thrustUnitName(ThrustUnit unit)
{
    switch (unit) {
    case ThrustUnit::gram:
        return QStringLiteral("g");
    case ThrustUnit::kilogramForce:
        return QStringLiteral("kgf");
    case ThrustUnit::newton:
        return QStringLiteral("N");
    case ThrustUnit::ounceForce:
        return QStringLiteral("ozf");
    case ThrustUnit::poundForce:
        return QStringLiteral("lbf");
    }
    Q_UNREACHABLE();
}

QString temperatureUnitName(TemperatureUnit unit)
{
    switch (unit) {
    case TemperatureUnit::celsius:
        return QStringLiteral("C");
    case TemperatureUnit::fahrenheit:
        return QStringLiteral("F");
    }
    Q_UNREACHABLE();
}

std::optional<ThrustUnit> thrustUnitByName(const QString& name)
{
    for (const ThrustUnit unit : allThrustUnits) {
        if (thrustUnitName(unit) == name)
            return unit;
    }
    return std::nullopt;
}

std::optional<TemperatureUnit> temperatureUnitByName(const QString& name)
{
    for (const TemperatureUnit unit : allTemperatureUnits) {
        if (temperatureUnitName(unit) == name)
            return unit;
    }
    return std::nullopt;
}

double DisplayUnits::thrustOf(double grams) const
{
    return grams / gramsPer(thrust);
}

double DisplayUnits::temperatureOf(double celsius) const
{
    // A reading of 25 °C becomes 25 * 9 / 5 + 32 = 77 °F.
    return temperature == TemperatureUnit::fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
}

double DisplayUnits::temperatureDifferenceOf(double celsius) const
{
    return temperature == TemperatureUnit::fahrenheit ? celsius * 9.0 / 5.0 : celsius;
}

double DisplayUnits::valueOf(Unit stored, double value) const
{
    switch (stored) {
    case Unit::gram:
    case Unit::gramPerWatt:
        return thrustOf(value);
    case Unit::celsius:
        return temperatureOf(value);
    case Unit::celsiusPerMinute:
        return temperatureDifferenceOf(value);
    default:
        return value;
    }
}

// Each case reverses its counterpart in valueOf, so the two must change together. In Fahrenheit a
// typed 77 comes back as (77 - 32) * 5 / 9 = 25 °C, and a rate of 18 comes back as 10.
double DisplayUnits::storedOf(Unit stored, double shown) const
{
    switch (stored) {
    case Unit::gram:
    case Unit::gramPerWatt:
        return shown * gramsPer(thrust);
    case Unit::celsius:
        return temperature == TemperatureUnit::fahrenheit ? (shown - 32.0) * 5.0 / 9.0 : shown;
    case Unit::celsiusPerMinute:
        return temperature == TemperatureUnit::fahrenheit ? shown * 5.0 / 9.0 : shown;
    default:
        return shown;
    }
}

double DisplayUnits::differenceOf(Unit stored, double difference) const
{
    // Only a Celsius reading needs its own path, as the other conversions are pure scaling. A
    // spread of 10 °C must show as 18 °F; valueOf would make it 50.
    return stored == Unit::celsius ? temperatureDifferenceOf(difference)
                                   : valueOf(stored, difference);
}

int DisplayUnits::decimalsOf(Unit stored, int decimals) const
{
    if (!isThrust(stored))
        return decimals;
    // Each power of ten in the unit's size costs one decimal, rounded to the nearest whole number:
    // the ounce's 1.45 adds 1, the pound's 2.66 adds 3 and the gram's 0 adds none.
    return decimals + int(std::lround(std::log10(gramsPer(thrust))));
}

bool DisplayUnits::converts(Unit stored) const
{
    return (isThrust(stored) && thrust != ThrustUnit::gram) ||
           (isTemperature(stored) && temperature != TemperatureUnit::celsius);
}

QString displayUnitsName(const DisplayUnits& units)
{
    return thrustUnitName(units.thrust) + QLatin1Char(',') + temperatureUnitName(units.temperature);
}

std::optional<DisplayUnits> displayUnitsByName(const QString& name)
{
    // Empty parts are kept by split and match no name, so "N," is refused.
    const QStringList parts = name.split(QLatin1Char(','));
    if (parts.size() > 2)
        return std::nullopt;
    DisplayUnits units;
    bool thrustGiven = false, temperatureGiven = false;
    for (const QString& part : parts) {
        // Each flag lets its kind be set once. "F,N" gives newtons and Fahrenheit, "N" alone
        // leaves Celsius in place, and "N,g" reaches the refusal because g is a second thrust
        // unit.
        if (const std::optional<ThrustUnit> thrust = thrustUnitByName(part.trimmed());
            thrust && !thrustGiven) {
            units.thrust = *thrust;
            thrustGiven = true;
        } else if (const std::optional<TemperatureUnit> temperature =
                       temperatureUnitByName(part.trimmed());
                   temperature && !temperatureGiven) {
            units.temperature = *temperature;
            temperatureGiven = true;
        } else {
            return std::nullopt;
        }
    }
    return units;
}

} // namespace corvane
