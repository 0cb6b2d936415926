#pragma once

#include <QString>

namespace corvane {

// Why a typed parameter value may not be stored. The catalogue's paramErrorText puts it
// into the operator's words; english() is the same in English for logs and tests.
struct ParamError {
    enum class Kind { required, notANumber, wholeNumbersOnly, outOfRange };

    Kind kind = Kind::required;
    // The allowed range as printed, for outOfRange.
    QString min;
    QString max;

    // "Required", "Not a number", "Whole numbers only", "Allowed <min> – <max>".
    QString english() const;

    bool operator==(const ParamError&) const = default;
};

} // namespace corvane
