#pragma once

#include "protocol/ack_message.h"

#include <optional>

#include <QString>

namespace corvane {

// What the link delivered since the client was made, as far as a silent command needs to
// explain it. The count runs on across sessions: a command waits out its deadline after
// the link it went out on dropped, and what arrived before the drop did arrive.
struct LinkActivity {
    qint64 notifications = 0; // link chunks, not rebuilt frames
    std::optional<QString> lastNotification;
    std::optional<AckMessage> lastAnswer;
    // The count of notifications when the last answer was read.
    qint64 lastAnswerAt = 0;

    // Why a command got no answer, given the notification count when its wait began.
    QString silenceReport(qint64 notificationsAtStart) const;
};

} // namespace corvane
