/*
 * Maps each unit to a fixed symbol without consulting a translation catalogue, so stored text does
 * not vary with the operator's language.
 */
#include "unit.h"

namespace corvane {

QString unitSymbol(Unit unit)
{
    // There is no default case, so a compiler that checks enum switches can point out a new unit
    // without a symbol.
    switch (unit) {
    case Unit::none:
        // A null QString also counts as empty, so callers can test it with isEmpty().
        return QString();
    case Unit::percent:
        return QStringLiteral("%");
    case Unit::volt:
        return QStringLiteral("V");
    case Unit::ampere:
        return QStringLiteral("A");
    case Unit::watt:
        return QStringLiteral("W");
    case Unit::rpm:
        return QStringLiteral("RPM");
    case Unit::gram:
        return QStringLiteral("g");
    case Unit::celsius:
        return QStringLiteral("°C");
    case Unit::second:
        return QStringLiteral("s");
    case Unit::gramPerWatt:
        return QStringLiteral("g/W");
    case Unit::rpmPerVolt:
        return QStringLiteral("RPM/V");
    case Unit::milliohm:
        return QStringLiteral("mΩ");
    case Unit::celsiusPerMinute:
        return QStringLiteral("°C/min");
    case Unit::metrePerSecond:
        return QStringLiteral("m/s");
    case Unit::squareCentimetre:
        return QStringLiteral("cm²");
    case Unit::inch:
        return QStringLiteral("in");
    case Unit::millisecond:
        return QStringLiteral("ms");
    case Unit::rawThrottle:
        return QStringLiteral("raw");
    case Unit::cellCount:
        return QStringLiteral("S");
    case Unit::hectopascal:
        return QStringLiteral("hPa");
    case Unit::metre:
        return QStringLiteral("m");
    case Unit::kilogramPerCubicMetre:
        return QStringLiteral("kg/m³");
    }
    // Each enumerator returns above. Reaching this point is undefined behaviour in a release
    // build, so a new unit needs its case before it is used.
    Q_UNREACHABLE();
}

} // namespace corvane
