/*
 * Describes the editable fields of a MotorProfile as a fixed table, each with its keys, label,
 * unit, group, range and whether it takes whole numbers only, and gives access to them through
 * that table. The index in each entry selects the member in read and write, so entry, index and
 * both switches have to change together. Typed text goes through validate, which relies on parse
 * and then applies the entry's range. Neither write nor parse checks that range, so a caller has
 * to validate first.
 */
#include "profile_field.h"

#include "format_fixed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>

namespace corvane {

const ProfileField ProfileField::kv{
    0, "kv", "mKV", "Motor KV", Unit::rpmPerVolt, ProfileGroup::motor, 1, 20000, true};
const ProfileField ProfileField::poles{
    1, "poles", "mPoles", "Motor poles", Unit::none, ProfileGroup::motor, 2, 64, true};
const ProfileField ProfileField::diameter{
    2, "diameter", "propDiam", "Diameter", Unit::inch, ProfileGroup::propeller, 1, 40, false};
const ProfileField ProfileField::pitch{
    3, "pitch", "propPitch", "Pitch", Unit::inch, ProfileGroup::propeller, 0.5, 30, false};
const ProfileField ProfileField::blades{
    4, "blades", "propBlades", "Blades", Unit::none, ProfileGroup::propeller, 1, 8, true};
const ProfileField ProfileField::cells{
    5, "cells", "bat", "Cells in series", Unit::cellCount, ProfileGroup::battery, 0, 16, true};
const ProfileField ProfileField::armThrottle{
    6,  "armThrottle", "armThrot", "Arm throttle", Unit::rawThrottle, ProfileGroup::limits,
    48, 2047,          true};
const ProfileField ProfileField::maxRpm{
    7, "maxRpm", "mRpmLim", "Max RPM", Unit::rpm, ProfileGroup::limits, 100, 200000, true};
const ProfileField ProfileField::maxCurrent{
    8, "maxCurrent", "curLim", "Max current", Unit::ampere, ProfileGroup::limits, 1, 500, false};
// The range is in grams, as the profile holds the limit, although the wire key carries kilograms;
// toJson does the conversion.
const ProfileField ProfileField::maxThrust{
    9, "maxThrust", "thrustLim", "Max thrust", Unit::gram, ProfileGroup::limits, 10, 50000, false};
const ProfileField ProfileField::maxEscTemp{
    10, "maxEscTemp", "escTempLim", "Max ESC temp", Unit::celsius, ProfileGroup::limits,
    20, 150,          false};
const ProfileField ProfileField::maxMotorTemp{
    11,  "maxMotorTemp", "mTempLim", "Max motor temp", Unit::celsius, ProfileGroup::limits, 20,
    150, false};
const ProfileField ProfileField::samplingPeriod{12,
                                                "samplingPeriod",
                                                "samplingPeriod",
                                                "Sampling period",
                                                Unit::millisecond,
                                                ProfileGroup::telemetry,
                                                50,
                                                10000,
                                                true};

namespace {

int roundedInt(double value)
{
    // Halves away from zero; beyond int the value saturates rather than being undefined.
    const double rounded = std::round(value);
    // NaN has to go first: clamp would hand it back unchanged, and converting it to int is
    // undefined. Infinities need no such case, as clamp brings them to the ends of int.
    if (std::isnan(rounded))
        return 0;
    return int(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

} // namespace

// Listed in index order, which is also the order that of() keeps within a group. The array holds
// addresses of the static entries, so a field can be compared or kept by pointer for the whole
// run.
const std::array<const ProfileField*, ProfileField::count>& ProfileField::all()
{
    static const std::array<const ProfileField*, count> fields{
        &kv,     &poles,      &diameter,  &pitch,      &blades,       &cells,         &armThrottle,
        &maxRpm, &maxCurrent, &maxThrust, &maxEscTemp, &maxMotorTemp, &samplingPeriod};
    return fields;
}

std::vector<const ProfileField*> ProfileField::of(ProfileGroup group)
{
    std::vector<const ProfileField*> fields;
    for (const ProfileField* field : all()) {
        if (field->group == group)
            fields.push_back(field);
    }
    return fields;
}

// Matches the wire key, not the field's own key: "mKV" finds the KV entry and "kv" finds nothing.
// An unknown key gives a null pointer, which the caller has to test.
const ProfileField* ProfileField::byWireKey(const QString& key)
{
    for (const ProfileField* field : all()) {
        if (key == QLatin1String(field->wireKey))
            return field;
    }
    return nullptr;
}

double ProfileField::read(const MotorProfile& profile) const
{
    switch (index) {
    case 0:
        // A KV without digits reads as 0, which lies below the field's minimum of 1 and so cannot
        // be mistaken for an allowed value.
        return double(profile.kvValue().value_or(0));
    case 1:
        return profile.poles;
    case 2:
        return profile.diameter;
    case 3:
        return profile.pitch;
    case 4:
        return profile.blades;
    case 5:
        return profile.cells;
    case 6:
        return profile.armThrottle;
    case 7:
        return profile.maxRpm;
    case 8:
        return profile.maxCurrent;
    case 9:
        return profile.maxThrust;
    case 10:
        return profile.maxEscTemp;
    case 11:
        return profile.maxMotorTemp;
    case 12:
        return profile.samplingPeriod;
    }
    Q_UNREACHABLE();
}

// Whole-number fields are rounded on the way in, the others are stored as given.
void ProfileField::write(MotorProfile& profile, double value) const
{
    switch (index) {
    case 0: {
        // The KV is stored as text, so the number is rounded and printed in plain decimal digits:
        // 2299.6 becomes "2300". Infinity and NaN clear it, which makes the field unset again.
        const double rounded = std::round(value);
        profile.kv = std::isfinite(rounded) ? QString::number(qint64(rounded), 10) : QString();
        return;
    }
    case 1:
        profile.poles = roundedInt(value);
        return;
    case 2:
        profile.diameter = value;
        return;
    case 3:
        profile.pitch = value;
        return;
    case 4:
        profile.blades = roundedInt(value);
        return;
    case 5:
        profile.cells = roundedInt(value);
        return;
    case 6:
        profile.armThrottle = roundedInt(value);
        return;
    case 7:
        profile.maxRpm = roundedInt(value);
        return;
    case 8:
        profile.maxCurrent = value;
        return;
    case 9:
        profile.maxThrust = value;
        return;
    case 10:
        profile.maxEscTemp = value;
        return;
    case 11:
        profile.maxMotorTemp = value;
        return;
    case 12:
        profile.samplingPeriod = roundedInt(value);
        return;
    }
    Q_UNREACHABLE();
}

std::optional<double> ProfileField::parse(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    // Past the range of a double the text is still a number: an infinity, which no range
    // admits, or a zero.
    return trimmed.toDouble();
}

// Only the KV can be unset, either without digits or at 0. The other fields are plain numbers that
// always hold something.
bool ProfileField::isUnset(const MotorProfile& profile) const
{
    return *this == kv && !profile.knownKv();
}

// The order decides which message appears: empty text would otherwise be called not a number, and
// 70.5 poles gets the whole-number message rather than the range.
std::optional<QString> ProfileField::validate(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Required");
    const std::optional<double> value = parse(text);
    if (!value)
        return QStringLiteral("Not a number");
    if (wholeNumbers && *value != std::trunc(*value))
        return QStringLiteral("Whole numbers only");
    // Infinity from a text like "1e999" equals its own truncation and passes the whole-number
    // test, so it is this comparison that refuses it. A pitch of 31 gives "Allowed 0.5 – 30".
    if (*value < min || *value > max)
        return QStringLiteral("Allowed ") + trim(min) + QChar(u'–') + trim(max);
    return std::nullopt;
}

// Whole bounds print without decimals and others with one, which is enough for the table as it
// stands; a bound such as 0.25 would need more.
QString ProfileField::trim(double number)
{
    return formatFixed(number, number == std::trunc(number) ? 0 : 1);
}

} // namespace corvane
