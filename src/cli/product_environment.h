#pragma once

#include "cli_environment.h"
#include "command_line.h"

#include <memory>

namespace corvane {
class BenchBridge;
class VirtualBenchPeripheral;
} // namespace corvane

namespace corvane::cli {

// The environment of the `corvane` executable: the system's Bluetooth adapter and settings,
// or, with --virtual, the simulated radio with the default virtual bench on the air (in
// real time, or on a clock the driver runs as fast as it can with --virtual-time). The bench
// processes listed in CORVANE_BENCH_BRIDGE join the simulated radio too, in real time only:
// a bench in another process keeps its own time, which a virtual clock cannot wait for.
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
    // With --virtual, the virtual bench's: a person cannot put a mass on it.
    std::function<void(double grams)> massHand() override;

private:
    bool m_virtualBench;
    bool m_bridged;
    bool m_log;
    std::unique_ptr<Clock> m_clock;
    ManualClock* m_virtualClock = nullptr;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<BleCentral> m_central;
    std::shared_ptr<VirtualBenchPeripheral> m_virtualOne;
    // After the central: the bridged benches leave its air first.
    std::unique_ptr<BenchBridge> m_bridge;
};

} // namespace corvane::cli
