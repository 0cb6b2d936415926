#pragma once

#include "domain/display_units.h"
#include "domain/motor_profile.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane::cli {

// Label and value rows of a profile's numbers, in the profile editor's order, with units in
// the catalogue's language: its thrust and temperature limits in `units`.
std::vector<QStringList> profileRows(const S& s, const MotorProfile& profile,
                                     const DisplayUnits& units);

} // namespace corvane::cli
