#pragma once

#include "optional_column.h"

#include <vector>

#include <QtGlobal>

namespace corvane {

// The nine parallel sample columns of a run. The number of samples is the length of
// `timestamps`; a column read from a file may be shorter, and a missing entry is absent.
struct RunSamples {
    std::vector<double> timestamps; // seconds since the run's start
    std::vector<double> throttle;   // commanded percent
    OptionalColumn<double> voltage;
    OptionalColumn<double> current;
    OptionalColumn<double> power;
    OptionalColumn<qint64> rpm;
    OptionalColumn<double> thrust; // grams
    OptionalColumn<double> escTemp;
    OptionalColumn<double> motorTemp;

    size_t count() const { return timestamps.size(); }
    size_t memoryBytes() const;

    bool operator==(const RunSamples&) const = default;
};

} // namespace corvane
