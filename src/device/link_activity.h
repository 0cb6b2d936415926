#pragma once

#include "protocol/ack_message.h"

#include <optional>

#include <QString>

namespace corvane {

// What the link delivered in this session, as far as a silent command needs to explain it.
struct LinkActivity {
    int notifications = 0; // link chunks, not rebuilt frames
    std::optional<QString> lastNotification;
    std::optional<AckMessage> lastAnswer;

    // Why a command got no answer, given the notification count when its wait began.
    QString silenceReport(int notificationsAtStart) const;
};

} // namespace corvane
