#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "protocol/device_message.h"
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "transport/ble_transport.h"
#include "transport/nordic_uart.h"

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kSecondsPerHour = 3600;

// Ends a task started by the benchmark before what it touches goes away.
QCoro::Task<void> settle(QCoro::Task<void> task, bool& done)
{
    co_await std::move(task);
    done = true;
}

// One hour of bench time through everything a session uses: the firmware and its physics at
// 20 samples a second, the radio, notifications cut to the MTU, and every frame reassembled
// and typed on the receiving side; a new throttle is written every second.
void hourOfVirtualBench(benchmark::State& state)
{
    qint64 samples = 0;
    for (auto _ : state) {
        ManualClock clock;
        SimRadio radio(clock);
        VirtualBenchConfig config;
        // An hour of sweeps heats the motor past the profile's limits; this run measures
        // speed, so the bench must not cut the motor.
        config.profiles.first().maxMotorTemp = 500;
        config.profiles.first().maxEscTemp = 500;
        const auto bench = putVirtualBenchOnAir(radio, clock, config);
        BleTransport link(radio, clock,
                          BleDevice{bench->id(), bench->name(), -60, {NordicUart::serviceUuid}});
        bool connected = false;
        auto opening = settle(link.connect(), connected);
        clock.advance(100);
        if (!connected) {
            state.SkipWithError("the virtual bench did not connect");
            return;
        }
        FrameAssembler assembler;
        QObject::connect(&link.incoming(), &ChunkStream::chunk, &link,
                         [&](const QByteArray& bytes) {
                             for (const QString& frame :
                                  assembler.add(ProtocolCodec::decodeFrame(bytes)).frames) {
                                 const DeviceMessage message =
                                     ProtocolCodec::decodeMessageText(frame, clock.now());
                                 samples += message.as<TelemetryMessage>() ? 1 : 0;
                             }
                         });
        qint64 id = 1;
        auto write = [&](const DeviceCommand& command) {
            bool sent = false;
            auto sending = settle(
                link.send(ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(command, id++))),
                sent);
            benchmark::DoNotOptimize(sent);
        };
        write(ArmCommand());
        for (int second = 0; second < kSecondsPerHour; ++second) {
            write(SetThrottleCommand(SetThrottleCommand::rawFromPercent(second % 60 * 100.0 / 59)));
            clock.advance(1000);
        }
        bool closed = false;
        auto closing = settle(link.dispose(), closed);
    }
    state.counters["samples"] = double(samples) / double(state.iterations());
}

} // namespace

BENCHMARK(hourOfVirtualBench)->Unit(benchmark::kMillisecond)->Iterations(1);
