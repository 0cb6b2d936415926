#pragma once

#include "json.h"

#include <optional>
#include <variant>

#include <QtGlobal>

namespace corvane {

// A number read from bench JSON: an integer stays an integer, a real stays a real.
class WireNumber {
public:
    explicit WireNumber(qint64 integer) : m_value(integer) {}
    explicit WireNumber(double real) : m_value(real) {}

    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    // Truncates toward zero; a finite real beyond the 64-bit range saturates. A NaN or an
    // infinity has no integer value: throws WireValueException.
    qint64 toInt() const;
    double toDouble() const;

    bool operator==(const WireNumber&) const = default;

private:
    std::variant<qint64, double> m_value;
};

// Tolerant readers of numbers in bench JSON. A JSON number is taken as it is; a text is
// trimmed and read as an integer literal (decimal, or hexadecimal after "0x") or else as a
// floating-point literal; anything else (null, boolean, object, array, other text) is absent.
std::optional<WireNumber> wireNum(const Json& value);
// wireNum truncated toward zero; throws WireValueException for a non-finite real.
std::optional<qint64> wireInt(const Json& value);
std::optional<double> wireDouble(const Json& value);

} // namespace corvane
