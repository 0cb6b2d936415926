#pragma once

#include "domain/archive_failure.h"

#include <optional>

namespace corvane {

// What the operator is told of the archive: whether it took the last report it was given or
// why it could not, and how many reports wait in the working folder to be archived.
struct ArchiveStatus {
    enum class State {
        // Not asked yet this session.
        unknown,
        ready,
        unreachable,
    };

    State state = State::unknown;
    // Why it is unreachable; none otherwise.
    std::optional<ArchiveFailure> failure;
    // Reports beyond the kept ones that stay in the folder until the archive takes them.
    int waiting = 0;

    bool operator==(const ArchiveStatus&) const = default;
};

} // namespace corvane
