#pragma once

#include "platform/file_writer.h"

#include <functional>

namespace corvane {
class BleCentral;
class Clock;
class ManualClock;
class Preferences;
} // namespace corvane

namespace corvane::cli {

// What the commands run on: the clock, the Bluetooth central, the preferences and the way
// reports reach the disk. The product builds them from the common options; a test hands in
// a manual clock, the simulated radio, preferences in memory and, where it wants a disk that
// fails, a writer of its own.
class CliEnvironment {
public:
    virtual ~CliEnvironment() = default;
    virtual Clock& clock() = 0;
    // Made on first use: commands that talk to no bench never touch the adapter.
    virtual BleCentral& central() = 0;
    virtual Preferences& preferences() = 0;
    // The clock when time is virtual and moved on by the driver; none in real time.
    virtual ManualClock* virtualClock() = 0;
    virtual const FileWriter& reportWriter() { return FileWriter::standard(); }
    // How a command puts a known mass on the virtual bench's load cell (0 takes it off); none
    // on a real bench, whose mass the operator puts on.
    virtual std::function<void(double grams)> massHand() { return {}; }
};

} // namespace corvane::cli
