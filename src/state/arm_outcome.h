#pragma once

namespace corvane {

// How an arm that waits for the bench's word ended.
enum class ArmOutcome {
    armed,    // the bench reports the motor armed
    declined, // the operator declined the forced arm: nothing was sent
    // The bench took the command but did not report the motor armed within the arm's
    // deadline; a disarm has gone out after it, in case it armed after all.
    unconfirmed,
};

} // namespace corvane
