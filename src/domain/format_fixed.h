#pragma once

#include <string>

#include <QString>

namespace corvane {

// Every number the product prints with a fixed count of decimals goes through here, so the
// screens, the CSV, the journal and the PDF agree to the last digit.
//
// The exact binary value is rounded to `decimals` places with an exact half going away from
// zero (0.125 -> "0.13", -2.5 with no decimals -> "-3"); printf rounds such halves to even.
// A NaN prints "NaN", an infinity "Infinity" or "-Infinity", and a magnitude of 1e21 or more
// prints in the shortest form that reads back to the same value. A result that rounds to
// zero carries no minus sign. `decimals` is clamped to 0..20.
QString formatFixed(double value, int decimals);
// The same text appended to a UTF-8 buffer, for writers of large files.
void appendFixed(std::string& out, double value, int decimals);

} // namespace corvane
