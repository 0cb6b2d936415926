#pragma once

#include "domain/display_units.h"
#include "domain/unit.h"
#include "s.h"

#include <QString>

namespace corvane {

// A thrust unit as the catalogue's language writes it beside a number: "kgf" reads "кгс".
QString thrustUnitText(const S& s, ThrustUnit unit);
// "°C", "°F": the same in every language.
QString temperatureUnitText(TemperatureUnit unit);
// The unit a value stored in `stored` is shown in: the chosen thrust unit for grams, its
// unit per watt for g/W, degrees Fahrenheit for °C, °F/min for °C/min; every other unit, and
// every unit under the defaults, reads as unitText gives it.
QString shownUnitText(const S& s, const DisplayUnits& units, Unit stored);

// A value stored in `stored` with `decimals` decimals, as the chosen units show it, without
// its unit: "1.625" for 1624.8 g with no decimals in kilogram-force.
QString shownNumber(const DisplayUnits& units, Unit stored, double value, int decimals);
// The same with the unit: "1.625 кгс".
QString shownValueText(const S& s, const DisplayUnits& units, Unit stored, double value,
                       int decimals);

// One function for each kind of quantity, taking the stored value and the decimals it would
// have in its stored unit.
QString thrustText(const S& s, const DisplayUnits& units, double grams, int decimals);
QString temperatureText(const S& s, const DisplayUnits& units, double celsius, int decimals);
QString temperatureRateText(const S& s, const DisplayUnits& units, double celsiusPerMinute,
                            int decimals);
QString efficiencyText(const S& s, const DisplayUnits& units, double gramsPerWatt, int decimals);

// The name of a unit on the settings card: "Kilogram-force (kgf)".
QString thrustUnitName(const S& s, ThrustUnit unit);
QString temperatureUnitName(const S& s, TemperatureUnit unit);

} // namespace corvane
