#pragma once

#include "motor_profile.h"
#include "profile_group.h"
#include "unit.h"

#include <array>
#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// One editable number of a motor profile: what the editor calls it, the unit it is typed
// in, the range the bench takes and whether only whole numbers make sense. The thirteen
// fields are constants of this type, listed by all() in the editor's order; a field is
// compared by its place in that order.
struct ProfileField {
    int index;
    const char* name;    // the member of MotorProfile it edits
    const char* wireKey; // the member of the profile's JSON it travels in
    const char* label;   // English
    Unit unit;
    ProfileGroup group;
    double min;
    int max;
    bool wholeNumbers;

    static const ProfileField kv;
    static const ProfileField poles;
    static const ProfileField diameter;
    static const ProfileField pitch;
    static const ProfileField blades;
    static const ProfileField cells;
    static const ProfileField armThrottle;
    static const ProfileField maxRpm;
    static const ProfileField maxCurrent;
    static const ProfileField maxThrust; // typed in grams, sent in kilograms
    static const ProfileField maxEscTemp;
    static const ProfileField maxMotorTemp;
    static const ProfileField samplingPeriod;

    static constexpr int count = 13;
    static const std::array<const ProfileField*, count>& all();
    // The fields of a group, in table order.
    static std::vector<const ProfileField*> of(ProfileGroup group);
    // None for the profile's members that are not numbers to edit ("name", "mRev").
    static const ProfileField* byWireKey(const QString& key);

    // The field's value; a KV without digits reads 0.
    double read(const MotorProfile& profile) const;
    // Whole-number fields, the KV among them, take the value rounded half away from zero.
    void write(MotorProfile& profile, double value) const;
    // Nothing the operator set is in the field, so an editor starts it empty: a KV never
    // given, or read back as the 0 the wire sends for one.
    bool isUnset(const MotorProfile& profile) const;
    // None when the typed text is acceptable, otherwise why not in English: "Required",
    // "Not a number", "Whole numbers only" or "Allowed 0.5–30".
    std::optional<QString> validate(const QString& text) const;
    // The typed text as a number: integers and decimals with a point, an exponent allowed.
    static std::optional<double> parse(const QString& text);
    // A bound as messages show it: whole without decimals, otherwise with one.
    static QString trim(double number);

    bool operator==(const ProfileField& other) const { return index == other.index; }
};

} // namespace corvane
