/*
 * Maps each condition field to its JSON key, permitted range, unit and decimals, and uses these
 * tables to parse typed text and to save and load the conditions. Typed and stored numbers pass
 * the same range check, in the field's own unit. Pressure and altitude are two ways to give one
 * quantity, so set() lets the later one displace the other, and density() reaches whichever is
 * present through pressureHpa(). toJson() and fromJson() walk the same field list and share the
 * same keys.
 */
#include "test_conditions.h"

#include "air_density.h"

#include <cmath>

namespace corvane {

namespace {

// These strings are the saved format, read and written alike: after a rename, a value stored under
// the old key loads as not given.
const char* storedName(ConditionField field)
{
    switch (field) {
    case ConditionField::airTemp:
        return "airTempC";
    case ConditionField::pressure:
        return "pressureHpa";
    case ConditionField::altitude:
        return "altitudeM";
    case ConditionField::humidity:
        return "humidityPercent";
    }
    // Reaching this point is undefined behaviour, so a new enumerator needs its own case in each
    // of these switches.
    Q_UNREACHABLE();
}

} // namespace

ConditionRange conditionRange(ConditionField field)
{
    switch (field) {
    case ConditionField::airTemp:
        return {-40, 60};
    case ConditionField::pressure:
        return {300, 1100};
    case ConditionField::altitude:
        // The troposphere formula holds to 11 km; no bench runs above 9 km.
        return {-500, 9000};
    case ConditionField::humidity:
        return {0, 100};
    }
    Q_UNREACHABLE();
}

Unit conditionUnit(ConditionField field)
{
    switch (field) {
    case ConditionField::airTemp:
        return Unit::celsius;
    case ConditionField::pressure:
        return Unit::hectopascal;
    case ConditionField::altitude:
        return Unit::metre;
    case ConditionField::humidity:
        return Unit::percent;
    }
    Q_UNREACHABLE();
}

int conditionDecimals(ConditionField field)
{
    switch (field) {
    case ConditionField::airTemp:
    case ConditionField::pressure:
        return 1;
    case ConditionField::altitude:
    case ConditionField::humidity:
        return 0;
    }
    Q_UNREACHABLE();
}

ConditionEntry ConditionEntry::read(ConditionField field, const QString& text,
                                    const DisplayUnits& units)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return {};
    // A comma becomes a point even where it was meant to group thousands: "1,013.2" turns into
    // "1.013.2" and is reported as notANumber, while "1,013" reads as 1.013.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    // A typed minus sign may be the typographic one.
    number.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double typed = number.toDouble(&ok);
    if (!ok || !std::isfinite(typed))
        return {Kind::notANumber, std::nullopt};
    // Convert before checking, because the range is in the stored unit: 70 typed in °F has to be
    // tested as about 21.1 °C, not as 70.
    const double value = units.storedOf(conditionUnit(field), typed);
    if (!conditionRange(field).holds(value))
        return {Kind::outOfRange, std::nullopt};
    return {Kind::value, value};
}

std::optional<double> TestConditions::value(ConditionField field) const
{
    switch (field) {
    case ConditionField::airTemp:
        return airTemp;
    case ConditionField::pressure:
        return pressure;
    case ConditionField::altitude:
        return altitude;
    case ConditionField::humidity:
        return humidity;
    }
    Q_UNREACHABLE();
}

void TestConditions::set(ConditionField field, std::optional<double> value)
{
    switch (field) {
    case ConditionField::airTemp:
        airTemp = value;
        return;
    case ConditionField::pressure:
        pressure = value;
        // Only a real value displaces the altitude; clearing the pressure leaves an altitude
        // already given in place.
        if (value)
            altitude.reset();
        return;
    case ConditionField::altitude:
        altitude = value;
        if (value)
            pressure.reset();
        return;
    case ConditionField::humidity:
        humidity = value;
        return;
    }
}

std::optional<double> TestConditions::pressureHpa() const
{
    // The members are public, so both can be set without going through set(); the direct pressure
    // then wins.
    if (pressure)
        return pressure;
    if (altitude)
        return pressureAtAltitude(*altitude);
    return std::nullopt;
}

std::optional<double> TestConditions::density() const
{
    const std::optional<double> hpa = pressureHpa();
    if (!airTemp || !hpa)
        return std::nullopt;
    return airDensity(*airTemp, *hpa, humidity.value_or(0));
}

Json TestConditions::toJson() const
{
    Json object = Json::object();
    for (const ConditionField field : allConditionFields) {
        if (const std::optional<double> given = value(field))
            object[storedName(field)] = *given;
    }
    return object;
}

TestConditions TestConditions::fromJson(const Json& object)
{
    TestConditions conditions;
    // The order of the list matters when an object holds both pressure and altitude: altitude
    // comes later, so its set() call drops the pressure just loaded.
    for (const ConditionField field : allConditionFields) {
        const Json& stored = jsonMember(object, storedName(field));
        if (stored.is_number() && conditionRange(field).holds(stored.get<double>()))
            conditions.set(field, stored.get<double>());
    }
    return conditions;
}

} // namespace corvane
