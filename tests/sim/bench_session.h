/*
 * Lets a test talk to a simulated bench over a BleTransport, with one manual clock driving
 * everything. send() encodes and writes a command; notifications coming back pass through take(),
 * which decodes and reassembles them into typed messages, and the query methods filter that list.
 * connect() has to come before send(), as there is no transport until then, and run() moves the
 * clock on.
 */
#pragma once

#include "platform/manual_clock.h"
#include "protocol/device_command.h"
#include "protocol/device_message.h"
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "support/task_probe.h"
#include "transport/ble_transport.h"
#include "transport/nordic_uart.h"

#include <memory>

namespace corvane::testing {

// A virtual bench on simulated air and one link to it, recording everything the bench sends:
// the notifications as they came and the frames rebuilt from them, typed.
class BenchSession {
public:
    explicit BenchSession(VirtualBenchConfig config = {})
        : bench(putVirtualBenchOnAir(radio, clock, std::move(config)))
    {
    }

    ~BenchSession()
    {
        if (transport)
            TaskProbe dispose(transport->dispose());
    }

    // Opens a fresh link; true when it came up.
    bool connect()
    {
        if (transport)
            TaskProbe dispose(transport->dispose());
        // Half an object from the old link must not be joined to the first text of the new one.
        // The recorded messages, the counters and nextId carry on.
        assembler.reset();
        transport = std::make_unique<BleTransport>(
            radio, clock, BleDevice{bench->id(), bench->name(), -60, {NordicUart::serviceUuid}});
        TaskProbe opening(transport->connect());
        // Time passes only when the clock is advanced, so the opening gets its 1000 ms here,
        // whether it succeeds or not.
        clock.advance(1000);
        if (!opening.succeeded())
            return false;
        // With the transport as context object, the subscription ends when a later connect()
        // replaces it. The call is qualified because this class has a connect() of its own.
        QObject::connect(&transport->incoming(), &ChunkStream::chunk, transport.get(),
                         [this](const QByteArray& bytes) { take(bytes); });
        return true;
    }

    // Writes one command frame; returns its id.
    qint64 send(const DeviceCommand& command)
    {
        // Ids go on across links and clear(), so answersTo() can tell the commands of one session
        // apart.
        const qint64 id = nextId++;
        TaskProbe writing(
            transport->send(ProtocolCodec::toBytes(ProtocolCodec::encodeCommandText(command, id))));
        return id;
    }

    void run(qint64 ms) { clock.advance(ms); }

    QList<AckMessage> acks() const
    {
        QList<AckMessage> found;
        for (const DeviceMessage& message : messages) {
            if (const AckMessage* ack = message.as<AckMessage>())
                found.append(*ack);
        }
        return found;
    }

    QList<AckMessage> answersTo(qint64 id) const
    {
        QList<AckMessage> found;
        for (const AckMessage& ack : acks()) {
            if (ack.id == id)
                found.append(ack);
        }
        return found;
    }

    QList<TelemetryMessage> samples() const
    {
        QList<TelemetryMessage> found;
        for (const DeviceMessage& message : messages) {
            if (const TelemetryMessage* sample = message.as<TelemetryMessage>())
                found.append(*sample);
        }
        return found;
    }

    QStringList types() const
    {
        QStringList found;
        for (const DeviceMessage& message : messages)
            found.append(message.wireType());
        return found;
    }

    // The last status words the bench reported in any frame.
    BenchStatus lastWords() const
    {
        // Starts from default words and applies the messages in order of arrival, each result
        // feeding the next; other kinds of message change nothing.
        BenchStatus words;
        for (const DeviceMessage& message : messages) {
            if (const TelemetryMessage* sample = message.as<TelemetryMessage>())
                words = sample->carried().appliedTo(words);
            else if (const AckMessage* ack = message.as<AckMessage>())
                words = ack->carried.appliedTo(words);
            else if (const StatusMessage* status = message.as<StatusMessage>())
                words = status->carried.appliedTo(words);
        }
        return words;
    }

    // Leaves the assembler alone, so an object half received before the call still becomes a
    // message after it.
    void clear()
    {
        messages.clear();
        chunks.clear();
        dropped = 0;
        rebuilt = 0;
    }

    // The order of these members matters: radio is built on clock, and the constructor needs both
    // to create bench.
    ManualClock clock;
    SimRadio radio{clock};
    std::shared_ptr<VirtualBenchPeripheral> bench;
    std::unique_ptr<BleTransport> transport;
    QList<QByteArray> chunks;
    QList<DeviceMessage> messages;
    int dropped = 0;
    // Counts chunks, not frames: a chunk that completes one frame and holds another whole one adds
    // 1.
    int rebuilt = 0;
    qint64 nextId = 1;

private:
    void take(const QByteArray& bytes)
    {
        chunks.append(bytes);
        const FrameAssembly assembly = assembler.add(ProtocolCodec::decodeFrame(bytes));
        dropped += assembly.dropped;
        rebuilt += assembly.rebuilt ? 1 : 0;
        for (const QString& frame : assembly.frames)
            messages.append(ProtocolCodec::decodeMessageText(frame, clock.now()));
    }

    FrameAssembler assembler;
};

} // namespace corvane::testing
