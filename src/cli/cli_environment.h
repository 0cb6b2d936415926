#pragma once

namespace corvane {
class BleCentral;
class Clock;
class ManualClock;
class Preferences;
} // namespace corvane

namespace corvane::cli {

// What the commands run on: the clock, the Bluetooth central and the preferences. The
// product builds them from the common options; a test hands in a manual clock, the
// simulated radio and preferences in memory.
class CliEnvironment {
public:
    virtual ~CliEnvironment() = default;
    virtual Clock& clock() = 0;
    // Made on first use: commands that talk to no bench never touch the adapter.
    virtual BleCentral& central() = 0;
    virtual Preferences& preferences() = 0;
    // The clock when time is virtual and moved on by the driver; none in real time.
    virtual ManualClock* virtualClock() = 0;
};

} // namespace corvane::cli
