#pragma once

#include "domain/json.h"
#include "domain/wire_number.h"

#include <optional>

#include <QString>

namespace corvane::cli {

// A setting or profile number as the screens show it: a whole number without decimals,
// any other with two; then the unit after a blank when there is one.
QString numberWithUnit(double value, const QString& unit);

// A number for JSON output; a non-finite or missing value is null.
Json jsonNumber(std::optional<double> value);
// A stored number as stored: an integer stays an integer.
Json jsonNumber(const WireNumber& value);

} // namespace corvane::cli
