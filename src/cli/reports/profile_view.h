#pragma once

#include "domain/motor_profile.h"
#include "l10n/s.h"

#include <vector>

#include <QStringList>

namespace corvane::cli {

// Label and value rows of a profile's numbers, in the profile editor's order, with units in
// the catalogue's language.
std::vector<QStringList> profileRows(const S& s, const MotorProfile& profile);

} // namespace corvane::cli
