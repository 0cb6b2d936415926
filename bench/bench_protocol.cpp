// From notification bytes to samples: UTF-8 decoding, frame assembly, JSON decoding and, for
// telemetry frames, the sample reader. Telemetry frames of about 180 bytes are mixed with
// status and ack frames as a bench sends them while a program runs.

#include "bench_frames.h"
#include "protocol/device_message.h"
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>

using namespace corvane;

namespace {

constexpr int framesInStream = 1000;
// One status and one ack frame among every ten.
constexpr int telemetryPerCycle = 8;
constexpr int cycleLength = 10;

QByteArray telemetryFrame(int i)
{
    return benchdata::telemetryFrame(i, 0, 773);
}

QByteArray statusFrame(int i)
{
    return QStringLiteral("{\"type\":\"status\",\"mSts\":%1,\"aSts\":773}")
        .arg(i % 2 ? 0 : 1)
        .toUtf8();
}

QByteArray ackFrame(int i)
{
    return QStringLiteral(
               "{\"type\":\"ack\",\"command\":\"set_throttle\",\"id\":%1,\"result\":\"ok\"}")
        .arg(i)
        .toUtf8();
}

struct Stream {
    QList<QByteArray> notifications;
    qint64 bytes = 0;
    int telemetryFrames = 0;
    int frames = 0;
};

// Joins every frame into one byte string before cutting, so a notification may start or end inside
// a frame, or hold the end of one and the start of the next. notificationSize must be above zero,
// or the cutting loop would not advance.
Stream buildStream(qsizetype notificationSize)
{
    Stream stream;
    QByteArray bytes;
    for (int i = 0; i < framesInStream; ++i) {
        const int slot = i % cycleLength;
        // Slots 0 to 7 are telemetry, 8 is status and 9 is ack: i = 18 gives a status frame, i =
        // 19 an ack. 1000 frames make 800, 100 and 100.
        if (slot < telemetryPerCycle) {
            bytes += telemetryFrame(i);
            ++stream.telemetryFrames;
        } else {
            bytes += slot == telemetryPerCycle ? statusFrame(i) : ackFrame(i);
        }
        ++stream.frames;
    }
    stream.bytes = bytes.size();
    // mid() stops at the end of the data, so the last notification may be shorter than the rest.
    for (qsizetype at = 0; at < bytes.size(); at += notificationSize)
        stream.notifications.append(bytes.mid(at, notificationSize));
    return stream;
}

void decodeStream(benchmark::State& state)
{
    const Stream stream = buildStream(state.range(0));
    const QDateTime receivedAt = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    // One assembler serves all passes. The stream ends on a whole frame, so a pass leaves no
    // partial object for the next.
    FrameAssembler assembler;
    qint64 telemetry = 0;
    qint64 frames = 0;
    for (auto _ : state) {
        for (const QByteArray& notification : stream.notifications) {
            // One notification can complete no frame, one or several, hence the inner loop.
            const FrameAssembly assembly = assembler.add(ProtocolCodec::decodeFrame(notification));
            for (const QString& frame : assembly.frames) {
                const DeviceMessage message = ProtocolCodec::decodeMessageText(frame, receivedAt);
                benchmark::DoNotOptimize(message);
                ++frames;
                if (message.as<TelemetryMessage>())
                    ++telemetry;
            }
        }
    }
    // Checked over all passes, since a stream that lost frames would look faster: 3 passes must
    // give 3000 frames.
    if (frames != qint64(state.iterations()) * stream.frames)
        state.SkipWithError("the stream did not decode into every frame");
    state.counters["telemetry_frames"] =
        benchmark::Counter(double(telemetry), benchmark::Counter::kIsRate);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * stream.bytes);
}

// One object close to the pending-text limit, delivered in the smallest notifications: the
// assembler must not rescan the open object on every chunk.
void assembleLargeObject(benchmark::State& state)
{
    constexpr qsizetype notificationSize = 20;
    // 22 bytes before the text and 2 after it make 16,024 bytes: 801 notifications of 20 bytes and
    // a last one of 4.
    const QByteArray frame = "{\"type\":\"log\",\"text\":\"" + QByteArray(16000, 'x') + "\"}";
    QList<QByteArray> notifications;
    for (qsizetype at = 0; at < frame.size(); at += notificationSize)
        notifications.append(frame.mid(at, notificationSize));

    FrameAssembler assembler;
    qint64 frames = 0;
    for (auto _ : state) {
        for (const QByteArray& notification : notifications)
            frames += assembler.add(ProtocolCodec::decodeFrame(notification)).frames.size();
    }
    // Only the last notification closes the object, so each pass must yield exactly one frame.
    if (frames != qint64(state.iterations()))
        state.SkipWithError("the object did not come out as one frame");
    state.SetBytesProcessed(state.iterations() * frame.size());
}

} // namespace

// The argument reaches decodeStream as state.range(0); the same stream is cut into small and large
// notifications.
BENCHMARK(decodeStream)
    ->ArgName("notification_bytes")
    ->Arg(20)
    ->Arg(244)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(assembleLargeObject)->Unit(benchmark::kMicrosecond);
