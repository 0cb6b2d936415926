/*
 * Picks the direct control stage by testing the facts in order of precedence.
 */
#include "manual_stage.h"

namespace corvane {

ManualStage manualStageOf(const ManualStageFacts& facts)
{
    if (facts.armed)
        return ManualStage::armed;
    if (facts.blocker)
        return ManualStage::blocked;
    return ManualStage::readyToArm;
}

} // namespace corvane
