#pragma once

#include "analyze_mode.h"
#include "bench_block.h"
#include "run_task.h"

#include <optional>

namespace corvane {

// The state of the program run screen.
enum class ProgramStage { blocked, ready, running, paused, finished, aborted };

// The current run task as far as the program stage cares.
struct ProgramStageTask {
    AnalyzeMode mode;
    RunTaskStatus status;
};

// Exactly the facts of the application state that decide the program stage.
struct ProgramStageFacts {
    bool programPaused = false;
    bool programRunning = false;
    std::optional<ProgramStageTask> task = std::nullopt;
    // What keeps a program from being started (BenchUse::program).
    std::optional<BenchBlock> blocker = std::nullopt;
};

ProgramStage programStageOf(const ProgramStageFacts& facts);

} // namespace corvane
