// A firmware upload against the virtual bench on the simulated radio, for a given answer
// round trip and link MTU. Time is virtual (ManualClock): the "virtual_B/s" counter is the
// transfer rate the uploader reaches on such a link, bound by one chunk per round trip; the
// benchmark's own bytes_per_second is what the upload costs in real processor time. Each run
// checks that the chunk is the largest one write on that link carries.

#include "device/device_client.h"
#include "device/ota_uploader.h"
#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "protocol/protocol_codec.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "sim/virtual_bench_config.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRegularExpression>

using namespace corvane;

namespace {

constexpr qint64 imageBytes = 256 * 1024;

qint64 worstFrameBytes(int chunkBytes, qint64 total)
{
    return ProtocolCodec::toBytes(
               ProtocolCodec::encodeCommandText(
                   OtaUpdateDataCommand(total, QByteArray(chunkBytes, '\0')), 4294967295))
        .size();
}

// The largest chunk a link carries, found by trying sizes rather than by the uploader's own
// arithmetic: a multiple of 3 (no Base64 padding inside the image), at most 261 bytes.
int largestFittingChunk(std::optional<int> maxFrameBytes, qint64 total)
{
    if (!maxFrameBytes)
        return OtaUploader::largestChunkBytes;
    int chunk = 0;
    while (chunk + 3 <= OtaUploader::largestChunkBytes &&
           worstFrameBytes(chunk + 3, total) <= *maxFrameBytes)
        chunk += 3;
    return chunk;
}

QByteArray image()
{
    QByteArray bytes(imageBytes, Qt::Uninitialized);
    for (qint64 i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

// One bench, one session and one upload.
struct UploadRun {
    explicit UploadRun(qint64 roundTripMs, int mtu)
    {
        VirtualBenchConfig config;
        config.answerLatencyMs = roundTripMs;
        bench = putVirtualBenchOnAir(radio, clock, config);
        bench->setMtu(mtu);
        QObject::connect(&client, &DeviceClient::logged, [this](const LogEntry& entry) {
            static const QRegularExpression plan(QStringLiteral("^OTA: .* in (\\d+)-byte chunks"));
            if (const QRegularExpressionMatch match = plan.match(entry.message); match.hasMatch())
                chunkBytes = match.captured(1).toInt();
        });
        // Plain calls: the tasks are kept rather than awaited inside another coroutine.
        opening =
            client.connectToDevice(BleDevice{config.address, config.advertisedName(), -60, {}});
        clock.advance(1'500);
    }

    // Runs the upload to its end; the virtual milliseconds it took, or -1 when it failed.
    qint64 upload(const QByteArray& bytes)
    {
        const qint64 start = clock.monotonicMs();
        uploading = uploader.upload(bytes, QStringLiteral("bench.bin"));
        // An hour of bench time is far beyond any upload here: stop rather than spin.
        while (uploader.isBusy() && clock.monotonicMs() - start < 3'600'000)
            clock.advance(10);
        return uploader.stage() == OtaStage::done ? clock.monotonicMs() - start : -1;
    }

    ManualClock clock;
    SimRadio radio{clock};
    std::shared_ptr<VirtualBenchPeripheral> bench;
    DeviceClient client{radio, clock};
    OtaUploader uploader{client, clock};
    QCoro::Task<void> opening;
    QCoro::Task<bool> uploading;
    int chunkBytes = 0;
};

void uploadImage(benchmark::State& state)
{
    const qint64 roundTripMs = state.range(0);
    const int mtu = int(state.range(1));
    const QByteArray bytes = image();
    qint64 virtualMs = 0;
    int chunkBytes = 0;
    std::optional<int> maxFrameBytes;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<UploadRun>(roundTripMs, mtu);
        if (!run->client.isConnected()) {
            state.SkipWithError("the virtual bench did not connect");
            return;
        }
        maxFrameBytes = run->client.maxFrameBytes();
        state.ResumeTiming();
        const qint64 took = run->upload(bytes);
        state.PauseTiming();
        if (took < 0) {
            state.SkipWithError("the upload failed");
            return;
        }
        virtualMs += took;
        chunkBytes = run->chunkBytes;
        run.reset();
        state.ResumeTiming();
    }
    if (chunkBytes != largestFittingChunk(maxFrameBytes, imageBytes)) {
        state.SkipWithError("the chunk is not the largest the link carries");
        return;
    }
    state.SetBytesProcessed(state.iterations() * imageBytes);
    state.counters["chunk_bytes"] = chunkBytes;
    state.counters["virtual_B/s"] =
        double(imageBytes) * double(state.iterations()) * 1000.0 / double(virtualMs);
}

} // namespace

// {answer round trip in ms, MTU}: MTU 23 leaves the ceiling unreported, so the largest chunk.
BENCHMARK(uploadImage)
    ->ArgNames({"round_trip_ms", "mtu"})
    ->Args({5, 247})
    ->Args({20, 247})
    ->Args({50, 247})
    ->Args({20, 185})
    ->Args({20, 517})
    ->Args({20, 23})
    ->Unit(benchmark::kMillisecond);
