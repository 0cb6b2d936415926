#pragma once

#include "unit.h"

#include <array>
#include <optional>

#include <QString>

namespace corvane {

// The units an operator may read thrust in. Files keep grams whatever is chosen.
enum class ThrustUnit { gram, kilogramForce, newton, ounceForce, poundForce };

inline constexpr std::array<ThrustUnit, 5> allThrustUnits{
    ThrustUnit::gram, ThrustUnit::kilogramForce, ThrustUnit::newton, ThrustUnit::ounceForce,
    ThrustUnit::poundForce};

// The units an operator may read temperatures in. Files keep degrees Celsius.
enum class TemperatureUnit { celsius, fahrenheit };

inline constexpr std::array<TemperatureUnit, 2> allTemperatureUnits{TemperatureUnit::celsius,
                                                                    TemperatureUnit::fahrenheit};

// Grams of thrust in one of the unit: 1 kgf is 1000 g, 1 N is 1000 / g0 g with the standard
// gravity g0 = 9.80665 m/s², 1 ozf and 1 lbf are the avoirdupois ounce and pound under g0.
double gramsPer(ThrustUnit unit);

// The stored names, in preferences and on the command line: "g", "kgf", "N", "ozf", "lbf";
// "C", "F".
QString thrustUnitName(ThrustUnit unit);
QString temperatureUnitName(TemperatureUnit unit);
// Exact, case-sensitive match of a stored name.
std::optional<ThrustUnit> thrustUnitByName(const QString& name);
std::optional<TemperatureUnit> temperatureUnitByName(const QString& name);

// The units the operator reads values in. Every value is computed and stored in grams and
// degrees Celsius; this turns a stored value into the one shown, by the unit it was stored
// in: thrust (g), temperature (°C), a temperature rate (°C/min, a difference: 9/5 without
// the offset) and efficiency (g/W, thrust per watt). Every other unit passes unchanged.
struct DisplayUnits {
    ThrustUnit thrust = ThrustUnit::gram;
    TemperatureUnit temperature = TemperatureUnit::celsius;

    bool operator==(const DisplayUnits&) const = default;

    double thrustOf(double grams) const;
    double temperatureOf(double celsius) const;
    // A difference of temperatures, or a rate of change of one.
    double temperatureDifferenceOf(double celsius) const;

    // The value, stored in `stored`, as it is shown.
    double valueOf(Unit stored, double value) const;
    // What the operator typed in the shown unit, back in `stored`: the inverse of valueOf.
    double storedOf(Unit stored, double shown) const;
    // A difference of two values stored in `stored` (a spread, a change), as it is shown:
    // a temperature's converts without the offset.
    double differenceOf(Unit stored, double difference) const;
    // Decimals that show a value stored in `stored` with `decimals` decimals at about the
    // same resolution: a kilogram-force needs three more than a gram, a newton two.
    int decimalsOf(Unit stored, int decimals) const;
    // Whether a value stored in `stored` reads differently from its stored form.
    bool converts(Unit stored) const;
};

// "N,F": the thrust name, a comma, the temperature name.
QString displayUnitsName(const DisplayUnits& units);
// Either part alone ("N", "F") or both separated by a comma, in either order; none for a
// name of neither kind, or for two of one kind.
std::optional<DisplayUnits> displayUnitsByName(const QString& name);

} // namespace corvane
