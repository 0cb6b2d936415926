#pragma once

#include "bench_block.h"

#include <optional>

namespace corvane {

// Where the direct control tab stands.
enum class ManualStage { blocked, readyToArm, armed };

// Exactly the facts of the application state that decide the direct control stage.
struct ManualStageFacts {
    bool armed = false;
    // What keeps the motor from being armed by hand (BenchUse::motor).
    std::optional<BenchBlock> blocker = std::nullopt;
};

// Armed wins: the motor may turn even while the rest says it could not have been armed.
ManualStage manualStageOf(const ManualStageFacts& facts);

} // namespace corvane
