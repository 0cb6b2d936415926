#pragma once

#include "command_queue.h"
#include "domain/log_entry.h"
#include "protocol/ack_message.h"
#include "protocol/device_command.h"

#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// The part of a bench session that a long exchange of commands needs: commands with their
// answers, the session's ids and log, and the largest frame the link carries. The firmware
// uploader works through this and nothing more of the session.
class CommandChannel {
public:
    virtual ~CommandChannel() = default;

    // The answer, or none when no answer came; fails when there is no link.
    virtual QCoro::Task<std::optional<AckMessage>> send(DeviceCommand command,
                                                        SendOptions options = {}) = 0;
    virtual qint64 nextCommandId() = 0;
    // Stops waiting for the answer to the command on the air.
    virtual void giveUpOnInFlight() = 0;
    // The largest frame one write can carry; none when the link reported no ceiling.
    virtual std::optional<int> maxFrameBytes() const = 0;

    virtual void log(LogLevel level, const QString& message) = 0;
    // Frames in and out stop going to the log until resumed.
    virtual void quietFrameLog() = 0;
    virtual void resumeFrameLog() = 0;
};

} // namespace corvane
