#pragma once

#include "domain/low_voltage_cut.h"
#include "domain/motor_profile.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

// The low-voltage cut: its settings card and the warning of direct control.
QString lowVoltageTitle(const S& s);
QString lowVoltageSubtitle(const S& s);
// The switch's words before the number of volts, and the unit after it.
QString lowVoltageSwitch(const S& s);
QString lowVoltageUnit(const S& s);
// The number field's name for assistive technology.
QString lowVoltageFieldName(const S& s);
// What the cut does with the active profile: the pack voltage it stops at, that a bench
// supply is not checked, or that it is off; and that direct control only warns.
QString lowVoltageNote(const S& s, const LowVoltageCut& cut,
                       const std::optional<MotorProfile>& profile);
// Direct control, while the pack has stayed below the cut's floor.
QString lowVoltageWarning(const S& s, const LowVoltageCut& cut, double packFloorVolts);

} // namespace corvane
