#pragma once

#include "param_error.h"
#include "wire_number.h"

#include <optional>

#include <QString>

namespace corvane {

// One adjustable parameter of a program, with its range and default.
struct ProcedureParam {
    QString key;
    QString label; // English; the catalogue's paramLabel is what screens show
    QString unit;  // "%", "s" or empty
    WireNumber defaultValue;
    double min;
    int max;
    bool integer;

    // Why a typed value may not be stored, or none when it may.
    std::optional<ParamError> validate(const QString& text) const;
    // The number a typed value stands for: the default when the text does not read as one;
    // rounded to an integer for whole-number parameters. Validate first.
    WireNumber parse(const QString& text) const;

    bool operator==(const ProcedureParam&) const = default;
};

} // namespace corvane
