#pragma once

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

    // The error for a typed value ("Required", "Not a number", "Whole numbers only",
    // "Allowed <min> – <max>"), or none when the value may be stored.
    std::optional<QString> validate(const QString& text) const;
    // The number a typed value stands for: the default when the text does not read as one;
    // rounded to an integer for whole-number parameters. Validate first.
    WireNumber parse(const QString& text) const;

    bool operator==(const ProcedureParam&) const = default;
};

} // namespace corvane
