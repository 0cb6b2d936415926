#pragma once

#include "domain/json.h"

#include <optional>

#include <QString>

namespace corvane {

class Preferences;

// The JSON a preference holds under `key`; none when nothing is stored or it does not parse,
// which is logged with `what` ("LoadCellMemory: stored checks") so that a setting quietly back at
// its default can be traced.
std::optional<Json> storedJson(const Preferences& preferences, const QString& key,
                               const QString& what);

} // namespace corvane
