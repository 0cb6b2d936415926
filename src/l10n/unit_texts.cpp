/*
 * Turns a unit into the text shown beside a number. unitText looks units up in the catalogue
 * through S, except that percent, celsius and cellCount take unitSymbol directly and none gives an
 * empty string. figureUnitText chooses between unitSymbol and unitText by language.
 */
#include "unit_texts.h"

namespace corvane {

QString unitText(const S& s, Unit unit)
{
    switch (unit) {
    case Unit::none:
        return QString();
    case Unit::volt:
        // The macro only marks the literal and its note for lupdate and hands the pair on to
        // s.text(), so both must stay plain literals for the extraction to find them.
        return s.text(QT_TRANSLATE_NOOP3("S", "V", "unit: volts"));
    case Unit::ampere:
        return s.text(QT_TRANSLATE_NOOP3("S", "A", "unit: amperes"));
    case Unit::watt:
        return s.text(QT_TRANSLATE_NOOP3("S", "W", "unit: watts"));
    case Unit::rpm:
        return s.text(QT_TRANSLATE_NOOP3("S", "rpm", "unit: revolutions per minute"));
    case Unit::gram:
        return s.text(QT_TRANSLATE_NOOP3("S", "g", "unit: grams"));
    case Unit::second:
        return s.text(QT_TRANSLATE_NOOP3("S", "s", "unit: seconds"));
    case Unit::gramPerWatt:
        return s.text(QT_TRANSLATE_NOOP3("S", "g/W", "unit: grams of thrust per watt"));
    case Unit::rpmPerVolt:
        return s.text(QT_TRANSLATE_NOOP3("S", "rpm/V", "unit: motor KV"));
    case Unit::milliohm:
        return s.text(QT_TRANSLATE_NOOP3("S", "mΩ", "unit: milliohms"));
    case Unit::celsiusPerMinute:
        return s.text(QT_TRANSLATE_NOOP3("S", "°C/min", "unit: degrees Celsius per minute"));
    case Unit::metrePerSecond:
        return s.text(QT_TRANSLATE_NOOP3("S", "m/s", "unit: metres per second"));
    case Unit::squareCentimetre:
        return s.text(QT_TRANSLATE_NOOP3("S", "cm²", "unit: square centimetres"));
    case Unit::inch:
        return s.text(QT_TRANSLATE_NOOP3("S", "in", "unit: inches"));
    case Unit::millisecond:
        return s.text(QT_TRANSLATE_NOOP3("S", "ms", "unit: milliseconds"));
    case Unit::rawThrottle:
        return s.text(QT_TRANSLATE_NOOP3("S", "raw", "unit: raw throttle units"));
    case Unit::hectopascal:
        return s.text(QT_TRANSLATE_NOOP3("S", "hPa", "unit: hectopascals"));
    case Unit::metre:
        return s.text(QT_TRANSLATE_NOOP3("S", "m", "unit: metres"));
    case Unit::kilogramPerCubicMetre:
        return s.text(QT_TRANSLATE_NOOP3("S", "kg/m³", "unit: kilograms per cubic metre"));
    case Unit::percent:
    case Unit::celsius:
    case Unit::cellCount:
        // Written the same in every language.
        return unitSymbol(unit);
    }
    // The switch has no default, so a compiler can warn when a new enumerator lacks a case;
    // getting here at run time is undefined behaviour.
    Q_UNREACHABLE();
}

QString figureUnitText(const S& s, Unit unit)
{
    // English skips the catalogue here, so a change to an English catalogue text does not alter
    // how figures write their units.
    return s.language() == Language::english ? unitSymbol(unit) : unitText(s, unit);
}

} // namespace corvane
