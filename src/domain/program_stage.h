#pragma once

#include "analyze_mode.h"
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
    bool connected = false;
    // A firmware upload is opening, sending or finishing.
    bool firmwareUploadBusy = false;
    bool profileActive = false;
    bool programHasIssues = false;
};

ProgramStage programStageOf(const ProgramStageFacts& facts);

} // namespace corvane
