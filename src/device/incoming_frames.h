#pragma once

#include "link_activity.h"
#include "platform/clock.h"
#include "protocol/device_message.h"
#include "protocol/frame_assembler.h"
#include "session_log.h"

#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace corvane {

// The receiving end of the link: each notification is counted, logged, and rebuilt into
// frames; each frame is read into a typed message. A frame that cannot be read is logged
// and skipped, so nothing the bench sends can end the session.
class IncomingFrames {
public:
    IncomingFrames(Clock& clock, SessionLog& log);

    // The messages the chunk completed, in order.
    std::vector<DeviceMessage> read(const QByteArray& chunk);

    void rememberAnswer(const AckMessage& answer)
    {
        m_activity.lastAnswer = answer;
        m_activity.lastAnswerAt = m_activity.notifications;
    }
    const LinkActivity& activity() const { return m_activity; }

    // A new session: frames are rebuilt afresh; the activity counts on.
    void reset();

private:
    QDateTime stamp();
    void readFrame(const QString& text, const QDateTime& receivedAt,
                   std::vector<DeviceMessage>& messages);

    Clock& m_clock;
    SessionLog& m_log;
    FrameAssembler m_assembler;
    LinkActivity m_activity;
    QDateTime m_stamp;
    qint64 m_stampMs = 0;
};

} // namespace corvane
