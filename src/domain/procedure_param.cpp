/*
 * Checks and converts what was typed for one parameter. validate() and parse() read the text
 * through the same readDecimal(), so they agree on what counts as a number. validate() reports the
 * first problem it meets, while parse() always yields a number and does not check the range.
 */
#include "procedure_param.h"

#include "format_fixed.h"

#include <charconv>
#include <cmath>

#include <QRegularExpression>

namespace corvane {

namespace {

// Decimal notation only: no hexadecimal, no "NaN" or "Infinity".
std::optional<double> readDecimal(const QString& trimmed)
{
    // Admits "5", "5.", ".5" and "-1e3", but not "." or "1,5". It is static, so the pattern is
    // built once.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    // A literal past the double range reads as infinite, which no range admits.
    return trimmed.toDouble();
}

QString shortestNumber(double value)
{
    // Whole values print without decimals, so a minimum of 1 reads "1"; others get the shortest
    // digits that read back the same, such as "0.5".
    if (value == std::trunc(value))
        return formatFixed(value, 0);
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, printed.ptr - buffer);
}

} // namespace

std::optional<ParamError> ProcedureParam::validate(const QString& text) const
{
    using Kind = ParamError::Kind;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return ParamError{Kind::required, {}, {}};
    const std::optional<double> value = readDecimal(trimmed);
    if (!value)
        return ParamError{Kind::notANumber, {}, {}};
    // Tested before the range, so 2.5 is called not whole even where it is also out of range.
    // "5.0" passes, and so does infinity, which the range test then refuses.
    if (integer && *value != std::round(*value))
        return ParamError{Kind::wholeNumbersOnly, {}, {}};
    if (*value < min || *value > max)
        return ParamError{Kind::outOfRange, shortestNumber(min), QString::number(max)};
    return std::nullopt;
}

WireNumber ProcedureParam::parse(const QString& text) const
{
    std::optional<double> value = readDecimal(text.trimmed());
    // An infinite reading takes the default as well, since it could not be turned into an integer
    // below.
    if (!value || !std::isfinite(*value))
        value = defaultValue.toDouble();
    if (integer)
        return WireNumber(WireNumber(std::round(*value)).toInt());
    return WireNumber(*value);
}

} // namespace corvane
