#include "format_fixed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QtGlobal>

namespace corvane {

namespace {

constexpr int maxDecimals = 20;

__extension__ using Wide = unsigned __int128;

// Appends the decimal digits of `number`, at least `minDigits` of them.
void appendDigits(std::string& out, Wide number, size_t minDigits)
{
    std::array<char, 48> digits{};
    size_t count = 0;
    for (; number > std::numeric_limits<quint64>::max(); number /= 10)
        digits[count++] = char('0' + int(number % 10));
    // The rest in 64 bits, where division is one instruction instead of a library call.
    auto narrow = quint64(number);
    do {
        digits[count++] = char('0' + int(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    out.append(minDigits > count ? minDigits - count : 0, '0');
    while (count > 0)
        out += digits[--count];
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
    // The magnitude is exactly digits * 2^exponent with 53-bit digits. Scaled by
    // 10^decimals it stays below 2^120, so the rounding to whole units is exact integer
    // arithmetic.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto digits = quint64(std::ldexp(fraction, 53));
    exponent -= 53;
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    if (exponent >= 0) {
        // A whole number below 1e21: its digits, then zeros.
        if (std::signbit(value))
            out += '-';
        appendDigits(out, Wide(digits) << exponent, 1);
        if (decimals > 0)
            out.append(1, '.').append(size_t(decimals), '0');
        return;
    }
    Wide units = 0;
    if (exponent > -128) {
        const Wide scaled = Wide(digits) * scale;
        const int shift = -exponent;
        units = scaled >> shift;
        const Wide remainder = scaled & ((Wide(1) << shift) - 1);
        if (remainder >= (Wide(1) << (shift - 1)))
            ++units; // an exact half goes away from zero
    }                // else below half a unit at any count of decimals: zero

    if (std::signbit(value) && units != 0)
        out += '-';
    appendDigits(out, units, size_t(decimals) + 1);
    if (decimals > 0)
        out.insert(out.end() - decimals, '.');
}

QString formatFixed(double value, int decimals)
{
    std::string text;
    appendFixed(text, value, decimals);
    return QString::fromLatin1(text);
}

} // namespace corvane
