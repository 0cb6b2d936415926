#pragma once

#include "json.h"
#include "motor_profile.h"

#include <optional>

namespace corvane {

// The operator's low-voltage cut: a program stops when the pack stays below so many volts per
// cell of the active profile. On by default at 3.3 V, where a lithium cell under load is
// close to empty; a pack run flat by a long program is damaged, and its last minutes measure
// a different motor.
struct LowVoltageCut {
    static constexpr double defaultVoltsPerCell = 3.3;
    // The range the operator may set: below it a cell is past saving, above it a full pack
    // would trip at the first step.
    static constexpr double minVoltsPerCell = 2.5;
    static constexpr double maxVoltsPerCell = 4.0;

    bool on = true;
    double voltsPerCell = defaultVoltsPerCell;

    // The pack voltage a program on `profile` must stay above; none when the cut is off, no
    // profile is active or the profile counts no cells (a bench supply).
    std::optional<double> packFloor(const std::optional<MotorProfile>& profile) const;

    // {"on":true,"voltsPerCell":3.3}
    Json toJson() const;
    // A member that is missing, of another type or out of range keeps its default.
    static LowVoltageCut fromJson(const Json& object);

    bool operator==(const LowVoltageCut&) const = default;
};

} // namespace corvane
