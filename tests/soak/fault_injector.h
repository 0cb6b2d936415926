#pragma once

#include "sim/virtual_bench_config.h"

#include <array>
#include <map>
#include <random>

#include <QString>

namespace corvane {

class VirtualBenchPeripheral;

namespace soak {

// The bench's misbehaviour, switched at random on the running bench: each flip turns one
// fault on (with a random strength) or off again, and a link drop cuts the link at once.
class FaultInjector {
public:
    enum class Kind {
        splitFrames,
        strayCharacters,
        unknownMessages,
        lateAnswers,
        missingAnswers,
        failedReadings,
        escTelemetryLost,
        sensorErrors,
        linkDrop,
        dropAfterConnect,
        mtu23,
        slowBench,
        lostChunkAnswers,
    };
    static constexpr int kindCount = 13;

    FaultInjector(VirtualBenchPeripheral& bench, std::mt19937_64& random);

    void flipOne();
    // Every fault off, as a bench that behaves again.
    void calm();

    // How often each kind was switched on (or, for a link drop, done).
    const std::map<QString, int>& injected() const { return m_injected; }
    static QString nameOf(Kind kind);

private:
    void toggle(Kind kind);
    bool isOn(Kind kind) const;
    void apply();

    VirtualBenchPeripheral& m_bench;
    std::mt19937_64& m_random;
    BenchFaults m_faults;
    std::map<QString, int> m_injected;
};

} // namespace soak
} // namespace corvane
