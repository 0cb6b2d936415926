#pragma once

#include <QString>

namespace corvane {

// The units the product writes beside its numbers. The domain carries a unit as this value;
// what the operator reads comes from the catalogue in the operator's language, and the
// symbol below is only what files and the command line's machine-readable output store.
enum class Unit {
    none,
    percent,
    volt,
    ampere,
    watt,
    rpm,
    gram,
    celsius,
    second,
    gramPerWatt,
    rpmPerVolt,
    milliohm,
    celsiusPerMinute,
    metrePerSecond,
    squareCentimetre,
    inch,
    millisecond,
    rawThrottle, // the motor command's own steps
    cellCount,   // cells in series: "6S"
    hectopascal,
    metre,
    kilogramPerCubicMetre,
};

// The stored symbol, in SI and English: "g", "RPM/V", "°C/min"; empty for none. A figure
// writes speed as "RPM", as its record stores it.
QString unitSymbol(Unit unit);

} // namespace corvane
