#pragma once

#include "bench_status.h"

#include <optional>

#include <QtGlobal>

namespace corvane {

// The status words one frame actually carried. A word the bench did not send keeps its
// previous value when the frame is applied: a status message with only the analyzer word
// must not read as a manager word of 0, which would be a false fault.
struct CarriedStatusWords {
    std::optional<quint32> manager;
    std::optional<quint32> analizer;

    bool any() const { return manager.has_value() || analizer.has_value(); }
    BenchStatus appliedTo(const BenchStatus& previous) const
    {
        return BenchStatus(manager.value_or(previous.manager()),
                           analizer.value_or(previous.analizer()));
    }
    bool operator==(const CarriedStatusWords&) const = default;
};

} // namespace corvane
