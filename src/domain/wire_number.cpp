/*
 * Turns a JSON value into a WireNumber and converts that to a 64-bit integer or a double.
 * wireNum() picks the reader by JSON type; texts go through parseWireText(), which tries the
 * integer grammar before the real one. wireInt() and wireDouble() are wireNum() followed by a
 * conversion. Unusable input gives nullopt along the whole path, while a number that was read but
 * is NaN or infinite makes toInt() throw.
 */
#include "wire_number.h"

#include "corvane_exception.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace corvane {

namespace {

// A fixed ASCII set: std::isspace would depend on the C locale and is undefined for negative char
// values.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's characters, so the result must not outlive them. A text of
// nothing but spaces ends up empty.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// An optional sign, then decimal digits or "0x" and hexadecimal digits; nothing else.
std::optional<qint64> parseIntegerLiteral(std::string_view text)
{
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no plus, and no minus either for an
    // unsigned type. That also makes "+-5" and "0x-5" fail below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // Needs at least one character after the prefix. A bare "0x" stays decimal and is refused
    // because parsing stops at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    quint64 magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Both checks are needed: from_chars reports success for "12abc" and just stops after the 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    if (!negative && magnitude > maxPositive)
        return std::nullopt;
    // The negative side reaches one further, to 2^63, the magnitude of the smallest qint64.
    if (negative && magnitude > maxPositive + 1)
        return std::nullopt;
    // The negation is done in unsigned arithmetic, where it wraps; negating 2^63 as a qint64 would
    // overflow. "-0x10" gives -16.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Roughly the power of ten of a well-formed decimal literal: enough to tell a value too
// large for a double from one too small.
long long decimalMagnitude(std::string_view literal)
{
    long long exponent = 0;
    const size_t e = literal.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view digits = literal.substr(e + 1);
        // from_chars accepts a minus but not a plus.
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        const bool negative = !digits.empty() && digits.front() == '-';
        // An exponent too long for a long long is replaced by 2^40 with its sign kept, which
        // outweighs the position of the digits.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
            std::errc())
            exponent = negative ? -(1LL << 40) : (1LL << 40);
        literal = literal.substr(0, e);
    }
    const size_t point = std::min(literal.find('.'), literal.size());
    const size_t firstNonZero = literal.find_first_of("123456789");
    // A mantissa of zeros is zero whatever its exponent says.
    if (firstNonZero == std::string_view::npos)
        return 0;
    // Counts from the first non-zero digit to the decimal point: "123.4" gives 3, "0.5" gives 0
    // and "0.05" gives -1. With the exponent added, "1e400" gives 401.
    const long long position = firstNonZero < point ? (long long)(point - firstNonZero)
                                                    : -(long long)(firstNonZero - point) + 1;
    return position + exponent;
}

// Decimal floating-point literal: [sign] (digits [. digits] | . digits) [e [sign] digits],
// or NaN / Infinity with an optional sign. Values past the double range become infinite.
std::optional<double> parseRealLiteral(std::string_view text)
{
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // These two spellings are matched exactly, case included. from_chars alone would also take
    // forms such as "inf" and "nan", which the digit scan below keeps out.
    if (body == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();

    size_t i = 0;
    size_t mantissaDigits = 0;
    while (i < body.size() && isDigit(body[i]))
        ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i]))
            ++i, ++mantissaDigits;
    }
    // Digits on either side of the point will do, so "5." and ".5" pass while "." and an empty
    // body do not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        const size_t exponentStart = i;
        while (i < body.size() && isDigit(body[i]))
            ++i;
        // An exponent mark must be followed by digits: from_chars would read "5e" as 5 and stop
        // before the e.
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != body.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched on overflow and underflow alike; round as a
        // nearest-double reader would: past the range is infinite, below it is zero.
        value = decimalMagnitude(body) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    // The sign comes back last, so "-1e400" gives minus infinity and "-1e-400" gives negative
    // zero.
    return negative ? -value : value;
}

std::optional<WireNumber> parseWireText(const std::string& raw)
{
    const std::string_view text = trimmed(raw);
    // Integers go first to keep every digit, since a double is exact only up to 2^53. A decimal
    // integer outside the qint64 range falls through and becomes a real; a hexadecimal one is
    // refused by both readers.
    if (const auto integer = parseIntegerLiteral(text))
        return WireNumber(*integer);
    if (const auto real = parseRealLiteral(text))
        return WireNumber(*real);
    return std::nullopt;
}

} // namespace

qint64 WireNumber::toInt() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return *integer;
    const double real = std::get<double>(m_value);
    // This must come before the range checks, because comparisons with NaN are false and it would
    // reach the cast.
    if (!std::isfinite(real))
        throw WireValueException(QStringLiteral("%1 has no integer value").arg(real));
    // 2^63 is exactly representable; anything at or past it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (real >= limit)
        return std::numeric_limits<qint64>::max();
    // Exactly -2^63 is a valid qint64 and passes on to the cast. Anything lower is clamped first,
    // as casting an out-of-range double is undefined.
    if (real < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(real));
}

double WireNumber::toDouble() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value))
        return double(*integer);
    return std::get<double>(m_value);
}

std::optional<WireNumber> wireNum(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return WireNumber(qint64(value.get<std::int64_t>()));
    case Json::value_t::number_unsigned: {
        const auto magnitude = value.get<std::uint64_t>();
        // Above 2^63 - 1 the value is kept as a double, which may round its low digits; toInt()
        // then saturates it.
        if (magnitude > quint64(std::numeric_limits<qint64>::max()))
            return WireNumber(double(magnitude));
        return WireNumber(qint64(magnitude));
    }
    case Json::value_t::number_float:
        return WireNumber(value.get<double>());
    case Json::value_t::string:
        return parseWireText(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

// Returns nullopt when there is no number at all but lets the exception of toInt() through, so a
// text such as "NaN" or "1e400" throws here.
std::optional<qint64> wireInt(const Json& value)
{
    const auto number = wireNum(value);
    if (!number)
        return std::nullopt;
    return number->toInt();
}

std::optional<double> wireDouble(const Json& value)
{
    const auto number = wireNum(value);
    if (!number)
        return std::nullopt;
    return number->toDouble();
}

} // namespace corvane
