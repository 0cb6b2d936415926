/*
 * Derives the stage from the app state on each call and stores nothing, so it cannot go stale.
 */
#include "manual_stage.h"

#include "state/app_state.h"

namespace corvane {

ManualStage manualStageOf(const AppState& state)
{
    if (state.armed())
        return ManualStage::armed;
    if (!state.isConnected() || state.otaBusy() || !state.activeProfile())
        return ManualStage::blocked;
    return ManualStage::readyToArm;
}

} // namespace corvane
