#pragma once

#include "cli_environment.h"
#include "command_line.h"

#include <memory>

namespace corvane::cli {

// The environment of the `corvane` executable: the system's Bluetooth adapter and settings,
// or, with --virtual, the simulated radio with the default virtual bench on the air (in
// real time, or on a clock the driver runs as fast as it can with --virtual-time).
//
// A virtual session keeps its preferences in memory, seeded with the stored language and
// report naming, so that the virtual bench's profiles never replace the cached profiles of
// the operator's real bench.
class ProductEnvironment final : public CliEnvironment {
public:
    explicit ProductEnvironment(const CommonOptions& options);
    ~ProductEnvironment() override;

    Clock& clock() override { return *m_clock; }
    BleCentral& central() override;
    Preferences& preferences() override { return *m_preferences; }
    ManualClock* virtualClock() override { return m_virtualClock; }

private:
    bool m_virtualBench;
    std::unique_ptr<Clock> m_clock;
    ManualClock* m_virtualClock = nullptr;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<BleCentral> m_central;
};

} // namespace corvane::cli
