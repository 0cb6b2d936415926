#pragma once

#include "display_units.h"
#include "json.h"
#include "unit.h"

#include <array>
#include <optional>

#include <QString>

namespace corvane {

// What the operator may say about the air a run was recorded in.
enum class ConditionField { airTemp, pressure, altitude, humidity };

inline constexpr std::array<ConditionField, 4> allConditionFields{
    ConditionField::airTemp, ConditionField::pressure, ConditionField::altitude,
    ConditionField::humidity};

// The values a field takes, both ends included: °C, hPa, m, %. Wider than any bench room
// needs, narrow enough to catch a pressure typed in kPa or a temperature in kelvin.
struct ConditionRange {
    double min;
    double max;

    bool holds(double value) const { return value >= min && value <= max; }
};
ConditionRange conditionRange(ConditionField field);
// °C, hPa, m or %.
Unit conditionUnit(ConditionField field);
// Decimals a value is written with: what a room thermometer, barometer or hygrometer
// resolves.
int conditionDecimals(ConditionField field);

// What the operator typed in a condition's field.
struct ConditionEntry {
    enum class Kind { empty, value, notANumber, outOfRange };
    Kind kind = Kind::empty;
    std::optional<double> value; // only for a value in the field's range

    // Blanks around the number are ignored, and a decimal comma reads as a point. The number
    // is in the unit `units` shows the field in; the value is kept, and its range checked, in
    // the field's own unit.
    static ConditionEntry read(ConditionField field, const QString& text,
                               const DisplayUnits& units = {});

    bool operator==(const ConditionEntry&) const = default;
};

// The air a run was recorded in, as the operator gave it; every value may be left out. The
// pressure is given either directly or as the site's altitude, never both: the one given
// last is kept.
struct TestConditions {
    std::optional<double> airTemp;  // °C
    std::optional<double> pressure; // hPa
    std::optional<double> altitude; // m above sea level
    std::optional<double> humidity; // relative, %

    std::optional<double> value(ConditionField field) const;
    // Setting the pressure drops the altitude and the other way round.
    void set(ConditionField field, std::optional<double> value);

    bool isEmpty() const { return !airTemp && !pressure && !altitude && !humidity; }
    // The pressure given, or the standard atmosphere's at the altitude given.
    std::optional<double> pressureHpa() const;
    // kg/m³ from the temperature and the pressure; a humidity left out counts as dry air.
    // None without both.
    std::optional<double> density() const;

    // {"airTempC":21.5,"pressureHpa":1002.0,"humidityPercent":48.0}: only the values given.
    Json toJson() const;
    // Nothing given for anything but an object; a member of the wrong type or out of its
    // range reads as not given.
    static TestConditions fromJson(const Json& object);

    bool operator==(const TestConditions&) const = default;
};

} // namespace corvane
