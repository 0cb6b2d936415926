#pragma once

namespace corvane {

class AppState;

// Where the direct control tab stands. Armed wins: the motor may turn even while the rest
// says it could not have been armed.
enum class ManualStage { blocked, readyToArm, armed };

ManualStage manualStageOf(const AppState& state);

} // namespace corvane
