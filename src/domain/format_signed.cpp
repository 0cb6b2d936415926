#include "format_signed.h"

#include "format_fixed.h"

#include <cmath>

namespace corvane {

int signedDecimalsOf(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= 100)
        return 0;
    if (magnitude >= 10)
        return 1;
    return 2;
}

QString formatSigned(double value, std::optional<int> decimals)
{
    const double magnitude = std::fabs(value);
    // The sign follows the value, not its rounded text: −0.04 with one decimal is −0.0.
    const QString sign = value < 0 ? QStringLiteral("−") : QStringLiteral("+");
    return sign + formatFixed(magnitude, decimals.value_or(signedDecimalsOf(magnitude)));
}

} // namespace corvane
