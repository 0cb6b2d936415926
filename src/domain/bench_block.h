#pragma once

#include <optional>

namespace corvane {

// What stands in the way of using the bench, in the order the rules are checked: the first
// that holds is the one the operator is told of.
enum class BenchBlock {
    notConnected,
    firmwareUpdate, // a firmware upload is opening, sending or finishing
    escPassthrough, // the ESC is bridged to the bench's USB port
    benchFault,     // the bench's status words report a fault
    recording,      // a run records, manual or program
    motorArmed,
    noActiveProfile,
    programIssues, // the program's settings do not add up
};

// What the operator means to do, each with the rules that can stand in its way.
enum class BenchUse {
    // Change what the bench holds (profiles, device number): a bench not yet connected is
    // each screen's own business.
    settings,
    // Bridge the ESC to the USB port.
    passthrough,
    // Arm the motor and drive it by hand.
    motor,
    // Arm the motor and run the chosen program.
    program,
};

// Exactly the facts of the application state that can block a use of the bench.
struct BenchBlockFacts {
    bool connected = false;
    bool firmwareUploadBusy = false;
    bool escPassthrough = false;
    bool benchFaulted = false;
    bool recording = false;
    bool armed = false;
    bool profileActive = false;
    bool programHasIssues = false;
};

// The first rule that keeps `use` from going ahead; none when nothing does.
std::optional<BenchBlock> benchBlockOf(const BenchBlockFacts& facts, BenchUse use);

} // namespace corvane
