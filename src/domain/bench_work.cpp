/*
 * Names the most pressing work by testing the facts in rank order, so an armed motor hides a
 * running program.
 */
#include "bench_work.h"

namespace corvane {

std::optional<BenchWork> benchWorkOf(const BenchWorkFacts& facts)
{
    if (facts.armed)
        return BenchWork::motorArmed;
    if (facts.programRunning)
        return BenchWork::programRunning;
    if (facts.recording)
        return BenchWork::recording;
    return std::nullopt;
}

} // namespace corvane
