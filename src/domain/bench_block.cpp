/*
 * Picks the one reason, if there is one, that a use of the bench cannot go ahead now. A fixed list
 * of reasons is walked in order, and a reason counts only when it matters to the requested use and
 * is true of the facts passed in. Two separate switches answer those questions, so a new reason
 * needs a case in both and a place in the list. Nothing is kept between calls.
 */
#include "bench_block.h"

#include <array>

namespace corvane {

namespace {

bool holds(const BenchBlockFacts& facts, BenchBlock block)
{
    // Two facts are tested for absence, so a default-constructed BenchBlockFacts makes
    // notConnected and noActiveProfile hold.
    switch (block) {
    case BenchBlock::notConnected:
        return !facts.connected;
    case BenchBlock::firmwareUpdate:
        return facts.firmwareUploadBusy;
    case BenchBlock::escPassthrough:
        return facts.escPassthrough;
    case BenchBlock::benchFault:
        return facts.benchFaulted;
    case BenchBlock::recording:
        return facts.recording;
    case BenchBlock::motorArmed:
        return facts.armed;
    case BenchBlock::noActiveProfile:
        return !facts.profileActive;
    case BenchBlock::programIssues:
        return facts.programHasIssues;
    }
    return false;
}

// Whether `block` stands in the way of `use` at all. Arming is never blocked by an armed
// motor or a recording: those are what arming leads to, and the screens show them as such.
bool concerns(BenchUse use, BenchBlock block)
{
    switch (use) {
    case BenchUse::settings:
        return block == BenchBlock::firmwareUpdate || block == BenchBlock::escPassthrough ||
               block == BenchBlock::recording || block == BenchBlock::motorArmed;
    case BenchUse::passthrough:
        return block == BenchBlock::notConnected || block == BenchBlock::firmwareUpdate ||
               block == BenchBlock::recording || block == BenchBlock::motorArmed;
    case BenchUse::motor:
        return block == BenchBlock::notConnected || block == BenchBlock::firmwareUpdate ||
               block == BenchBlock::escPassthrough || block == BenchBlock::benchFault ||
               block == BenchBlock::noActiveProfile;
    case BenchUse::program:
        return block == BenchBlock::notConnected || block == BenchBlock::firmwareUpdate ||
               block == BenchBlock::escPassthrough || block == BenchBlock::benchFault ||
               block == BenchBlock::noActiveProfile || block == BenchBlock::programIssues;
    }
    return false;
}

// Position decides which reason is reported when several hold. A reason missing from this list is
// never reported, whatever the switches say.
constexpr std::array<BenchBlock, 8> inOrder{
    BenchBlock::notConnected,    BenchBlock::firmwareUpdate, BenchBlock::escPassthrough,
    BenchBlock::benchFault,      BenchBlock::recording,      BenchBlock::motorArmed,
    BenchBlock::noActiveProfile, BenchBlock::programIssues,
};

} // namespace

std::optional<BenchBlock> benchBlockOf(const BenchBlockFacts& facts, BenchUse use)
{
    // With the bench disconnected and no profile active, motor gives notConnected, while settings
    // gives nullopt because neither reason concerns it.
    for (const BenchBlock block : inOrder) {
        if (concerns(use, block) && holds(facts, block))
            return block;
    }
    return std::nullopt;
}

} // namespace corvane
