#pragma once

#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "domain/wire_number.h"
#include "l10n/s.h"

#include <utility>
#include <variant>
#include <vector>

#include <QString>

namespace corvane::cli {

// A setting's value as it is typed and shown: "5", "0.5".
QString settingText(const WireNumber& value);

// The program's values: its defaults with each KEY=VALUE applied, checked by the catalogue's
// own rules, one key at a time and then across keys. Fails with the catalogue's message in
// the catalogue's language.
std::variant<ParamValues, QString>
checkProgramSettings(const S& s, AnalyzeMode mode,
                     const std::vector<std::pair<QString, QString>>& settings);

} // namespace corvane::cli
