/*
 * Picks the program screen's stage from the first fact that applies, so the order of the tests is
 * the priority.
 */
#include "program_stage.h"

namespace corvane {

ProgramStage programStageOf(const ProgramStageFacts& facts)
{
    if (facts.programPaused)
        return ProgramStage::paused;
    if (facts.programRunning)
        return ProgramStage::running;
    // A manual session's end says nothing about the program screen.
    if (facts.task && facts.task->mode != AnalyzeMode::manual) {
        if (facts.task->status == RunTaskStatus::finished)
            return ProgramStage::finished;
        if (facts.task->status == RunTaskStatus::stopped)
            return ProgramStage::aborted;
    }
    // Tested after the task, so a finished or stopped program keeps showing its outcome even while
    // something blocks the next start.
    if (facts.blocker)
        return ProgramStage::blocked;
    return ProgramStage::ready;
}

} // namespace corvane
