/*
 * Formats numbers for display and for JSON, keeping non-finite values out of the JSON.
 */
#include "number_text.h"

#include "domain/format_fixed.h"

#include <cmath>

namespace corvane::cli {

QString numberWithUnit(double value, const QString& unit)
{
    // 5.0 gives "5" and 2.5 gives "2.50". Infinity equals its own truncation, so finiteness is
    // tested too.
    const bool whole = std::isfinite(value) && std::trunc(value) == value;
    const QString number = formatFixed(value, whole ? 0 : 2);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

Json jsonNumber(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return nullptr;
    return *value;
}

Json jsonNumber(const WireNumber& value)
{
    if (value.isInteger())
        return value.toInt();
    return jsonNumber(std::optional<double>(value.toDouble()));
}

} // namespace corvane::cli
