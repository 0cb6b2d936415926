#pragma once

#include <optional>

namespace corvane {

// What the bench is busy with on the operator's behalf, the most pressing first: while it is
// working, the motor may turn and leaving it is a question.
enum class BenchWork {
    motorArmed,     // the bench keeps the motor turning on its own
    programRunning, // a program drives the throttle
    recording,      // a run records with the motor already down, about to end
};

// Exactly the facts of the application state that say whether the bench is working.
struct BenchWorkFacts {
    bool armed = false;
    bool programRunning = false;
    bool recording = false;
};

// None while the bench is idle.
std::optional<BenchWork> benchWorkOf(const BenchWorkFacts& facts);

} // namespace corvane
