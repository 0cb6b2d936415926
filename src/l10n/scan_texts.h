#pragma once

#include "domain/scan_error_kind.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

// What the connection screen says about a failed scan: the catalogue's text for the kinds it
// knows, the platform's own text otherwise.
QString scanErrorText(const S& s, ScanErrorKind kind, const QString& error);

// A listed device's title: its advertised name, or "Unnamed device" when it has none worth
// showing.
QString sightingTitle(const S& s, const std::optional<QString>& name);

// How long ago a device was last heard: "now" under two seconds, "9 s ago" under a minute,
// "2 min ago" after that.
QString sightingFreshness(const S& s, qint64 ageMs);

} // namespace corvane
