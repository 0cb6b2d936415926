#pragma once

#include <optional>

#include <QString>

namespace corvane {

// A change with its sign always shown: "+" for zero and above (negative zero too), the minus
// sign U+2212 below zero, then the magnitude with `decimals` places, or when none are given
// with 0 places from 100 up, 1 from 10 up and 2 below 10: +123, −12.3, +0.00.
QString formatSigned(double value, std::optional<int> decimals = std::nullopt);
// The places formatSigned gives `value` when none are given.
int signedDecimalsOf(double value);

} // namespace corvane
