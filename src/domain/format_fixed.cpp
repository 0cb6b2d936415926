#include "format_fixed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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

// Adds one unit in the last place to the decimal digits (and one optional point) that
// `text` holds from `start` on.
void incrementMagnitude(std::string& text, size_t start)
{
    for (size_t position = text.size(); position-- > start;) {
        if (text[position] == '.')
            continue;
        if (text[position] != '9') {
            ++text[position];
            return;
        }
        text[position] = '0';
    }
    text.insert(text.begin() + std::ptrdiff_t(start), '1');
}

std::string shortestForm(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

void appendFixed(std::string& out, double value, int decimals)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (std::fabs(value) >= 1e21) {
        out += shortestForm(value);
        return;
    }

    decimals = std::clamp(decimals, 0, maxDecimals);
    // Below 1e21 the integer part has at most 21 digits.
    std::array<char, 128> buffer{};
    const auto printed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::fixed, decidingPrecision(decimals));
    const size_t point = size_t(std::find(buffer.data(), printed.ptr, '.') - buffer.data());
    const char decidingDigit = buffer[point + size_t(decimals) + 1];
    std::string_view digits(buffer.data(), decimals == 0 ? point : point + size_t(decimals) + 1);

    const size_t start = out.size();
    out += digits;
    if (decidingDigit >= '5')
        incrementMagnitude(out, start);
    const bool isZero = out.find_first_not_of("0.", start) == std::string::npos;
    if (std::signbit(value) && !isZero)
        out.insert(out.begin() + std::ptrdiff_t(start), '-');
}

QString formatFixed(double value, int decimals)
{
    std::string text;
    appendFixed(text, value, decimals);
    return QString::fromLatin1(text);
}

} // namespace corvane
