#pragma once

#include <QString>

namespace corvane {

// The canonical form of a Bluetooth UUID: 36 lower-case characters with dashes. Braces and
// surrounding blanks are dropped, a 32-digit form gets its dashes, and a 16- or 32-bit short
// form is placed in the Bluetooth base UUID. Text that is no UUID comes back trimmed and in
// lower case, so it still compares equal only to itself.
QString canonicalUuid(const QString& uuid);

// Whether two UUID texts name the same UUID, whatever their case or form.
bool sameUuid(const QString& a, const QString& b);

} // namespace corvane
