#include "format_fixed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace corvane {

namespace {

constexpr int maxDecimals = 20;

// A double's exact decimal expansion can differ from an exact half at `decimals` places by
// no less than about 2^-53 * 0.2^decimals of one unit, so this many extra digits always
// decide the rounding direction without printing the full expansion.
int decidingPrecision(int decimals)
{
    return 2 * decimals + 30;
}

// Adds one unit in the last place to a string of decimal digits and one optional point.
void incrementMagnitude(std::string& digits)
{
    for (auto position = digits.rbegin(); position != digits.rend(); ++position) {
        if (*position == '.')
            continue;
        if (*position != '9') {
            ++*position;
            return;
        }
        *position = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string shortestForm(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

QString formatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (std::fabs(value) >= 1e21)
        return QString::fromLatin1(shortestForm(value));

    decimals = std::clamp(decimals, 0, maxDecimals);
    const double magnitude = std::fabs(value);
    // Below 1e21 the integer part has at most 21 digits.
    std::array<char, 128> buffer{};
    const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, decidingPrecision(decimals));
    std::string digits(buffer.data(), printed.ptr);

    const auto point = digits.find('.');
    const char decidingDigit = digits[point + size_t(decimals) + 1];
    digits.resize(decimals == 0 ? point : point + size_t(decimals) + 1);
    if (decidingDigit >= '5')
        incrementMagnitude(digits);

    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !isZero)
        digits.insert(digits.begin(), '-');
    return QString::fromLatin1(digits);
}

} // namespace corvane
