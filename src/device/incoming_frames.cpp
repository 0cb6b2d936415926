/*
 * Turns link chunks into typed messages: the bytes become text, the assembler makes frames of the
 * text, and each frame is decoded by itself. One time stamp, taken before any of this, goes on the
 * chunk's log line and to the decoding of each of its frames. The assembler carries state from one
 * read to the next, so chunks must come in arrival order.
 */
#include "incoming_frames.h"

#include "protocol/protocol_codec.h"
#include "protocol/protocol_format_exception.h"

namespace corvane {

IncomingFrames::IncomingFrames(Clock& clock, SessionLog& log) : m_clock(clock), m_log(log) {}

std::vector<DeviceMessage> IncomingFrames::read(const QByteArray& chunk)
{
    const QDateTime receivedAt = stamp();
    const QString text = ProtocolCodec::decodeFrame(chunk);
    // Counted before decoding, so an answer remembered after this read carries a count that
    // includes its own chunk: a wait begun at 7 finds it at 8.
    ++m_activity.notifications;
    m_activity.lastNotification = text;
    m_log.addFrameLine(LogLevel::rx, text, receivedAt);

    const FrameAssembly assembly = m_assembler.add(text);
    if (assembly.rebuilt)
        m_log.add(LogLevel::info, QStringLiteral("Frame rebuilt from more than one notification."));
    if (assembly.dropped > 0)
        m_log.add(LogLevel::warning,
                  QStringLiteral("%1 character(s) between frames were not part of one and were "
                                 "dropped.")
                      .arg(assembly.dropped));

    std::vector<DeviceMessage> messages;
    messages.reserve(static_cast<std::size_t>(assembly.frames.size()));
    for (const QString& frame : assembly.frames)
        readFrame(frame, receivedAt, messages);
    return messages;
}

void IncomingFrames::readFrame(const QString& text, const QDateTime& receivedAt,
                               std::vector<DeviceMessage>& messages)
{
    // Caught frame by frame, so an unreadable one leaves the rest of the chunk to be read.
    try {
        messages.push_back(ProtocolCodec::decodeMessageText(text, receivedAt));
    } catch (const ProtocolFormatException&) {
        m_log.add(LogLevel::warning, QStringLiteral("Non-JSON or parse error: ") + text);
    } catch (const std::exception& error) {
        m_log.add(LogLevel::warning, QStringLiteral("Could not read a frame (%1): %2")
                                         .arg(QString::fromUtf8(error.what()), text));
    }
}

QDateTime IncomingFrames::stamp()
{
    // Local time costs a time-zone lookup each time it is read; stamps have millisecond
    // resolution, so a burst of notifications within one millisecond shares one reading.
    const qint64 ms = m_clock.monotonicMs();
    // The validity test covers the first call, when a clock reading of 0 would match the initial
    // m_stampMs.
    if (ms != m_stampMs || !m_stamp.isValid()) {
        m_stamp = m_clock.now();
        m_stampMs = ms;
    }
    return m_stamp;
}

void IncomingFrames::reset()
{
    m_assembler.reset();
}

} // namespace corvane
