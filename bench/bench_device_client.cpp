// From notification bytes to a published telemetry sample through the whole device client:
// counting and logging the chunk, frame assembly, decoding, status-word folding, the ESC
// readings rule and the telemetry signal. Goal: at least 100,000 samples per second.

#include "bench_frames.h"
#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "sim/sim_radio.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

using namespace corvane;

namespace {

// A link that is open at once and delivers what the benchmark hands it.
class LoopLink final : public DeviceTransport {
public:
    QCoro::Task<void> connect() override
    {
        emit connectionStateChanged(true);
        co_return;
    }
    QCoro::Task<void> send(QByteArray) override { co_return; }
    ChunkStream& incoming() override { return m_incoming; }
    bool isConnected() const override { return true; }
    QCoro::Task<void> disconnect() override { co_return; }
    QCoro::Task<void> dispose() override { co_return; }
    QString linkSummary() const override { return QStringLiteral("loop"); }
    std::optional<int> mtu() const override { return 247; }

    void deliver(const QByteArray& chunk) { emit m_incoming.chunk(chunk); }

private:
    ChunkStream m_incoming;
};

class BenchClient : public DeviceClient {
public:
    using DeviceClient::DeviceClient;
    using DeviceClient::openSession;
};

QByteArray telemetryFrame(int i)
{
    return benchdata::telemetryFrame(i, 511, 2528);
}

void notificationToSample(benchmark::State& state)
{
    ManualClock clock;
    SimRadio radio(clock);
    BenchClient client(radio, clock);
    auto link = std::make_shared<LoopLink>();
    client.openSession(link, BleDevice{QStringLiteral("loop"), QStringLiteral("Bench"), {}, {}});

    qint64 published = 0;
    QObject::connect(&client, &DeviceClient::telemetryReceived,
                     [&](const TelemetryData&) { ++published; });
    // A listener on the log, as the application state always is.
    qint64 lines = 0;
    QObject::connect(&client, &DeviceClient::logged, [&](const LogEntry&) { ++lines; });

    QList<QByteArray> frames;
    for (int i = 0; i < 1000; ++i)
        frames.append(telemetryFrame(i));

    qsizetype next = 0;
    for (auto _ : state) {
        link->deliver(frames.at(next));
        next = (next + 1) % frames.size();
    }
    if (published != state.iterations())
        state.SkipWithError("a sample was not published");
    state.SetItemsProcessed(published);
    benchmark::DoNotOptimize(lines);
}

} // namespace

BENCHMARK(notificationToSample);
