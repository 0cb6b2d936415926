// What the radio hands the device client: any bytes, split anywhere, interleaved with the
// passing of time. Nothing crashes, and a command waiting for its answer always ends by its
// deadline, whatever the bench sends meanwhile.
#include "device/device_client.h"
#include "device/fake_transport.h"
#include "fuzz_support.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"
#include "support/task_probe.h"

using namespace corvane;
using namespace corvane::testing;

namespace {

class FuzzedClient : public DeviceClient {
public:
    using DeviceClient::DeviceClient;
    using DeviceClient::openSession;
};

const BleDevice bench{QStringLiteral("AA:00:00:00:00:01"), QStringLiteral("Bench"), -60, {}};

// The command queue's longest wait for one answer is well inside this.
constexpr qint64 settleMs = 5 * 60'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ensureApplication();
    ManualClock clock;
    SimRadio radio{clock};
    FuzzedClient client(radio, clock);
    auto link = std::make_shared<FakeTransport>();
    TaskProbe(client.openSession(link, bench));
    TaskProbe<std::optional<AckMessage>> waiting(client.send(GetStatusCommand()));

    // The first byte seeds the chunk lengths and the time between chunks; the rest is the
    // stream, so the fuzzer can move the split points without changing the content.
    quint32 state = size > 0 ? data[0] * 2654435761u + 1 : 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    size_t at = size > 0 ? 1 : 0;
    while (at < size) {
        const size_t length = std::min<size_t>(size - at, 1 + next() % 64);
        emit link->incoming().chunk(
            QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(length)));
        at += length;
        clock.advance(next() % 400);
    }

    clock.advance(settleMs);
    if (!waiting.finished())
        fuzzing::brokenInvariant("a command still waits for its answer past every deadline");
    client.dispose();
    return 0;
}
