#pragma once

#include "link_activity.h"
#include "pending_waits.h"
#include "platform/clock.h"
#include "protocol/ack_message.h"
#include "protocol/device_command.h"
#include "session_log.h"
#include "silence_counter.h"
#include "transport/completion.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// Explicit initializers let designated initializers leave any member out.
struct SendOptions {
    std::optional<qint64> id = std::nullopt;        // the next command id when absent
    std::optional<qint64> spacingMs = std::nullopt; // pause after a command that got no answer
    std::optional<qint64> timeoutMs = std::nullopt; // the answer deadline
};

// How the queue reaches the bench: whether a link is open, and one frame written.
struct CommandLink {
    std::function<bool()> isOpen;
    std::function<Completion<>(const QByteArray&)> write;
};

// The commands of one session, written one at a time in the order they were sent, each
// after the previous one's answer, deadline or give-up. A command that puts the motor down
// is the exception: it goes ahead of every waiting command that does not move the motor; when
// nothing that moves the motor is ahead of it, the queue stops waiting for a command in flight
// that does not move it either; and no pause is made while it waits. So no poll, list request
// or silent bench holds a disarm back.
class CommandQueue {
public:
    static constexpr qint64 defaultTimeoutMs = 5'000;
    static constexpr qint64 defaultSpacingMs = 100;

    CommandQueue(Clock& clock, SessionLog& log, SilenceCounter& silence,
                 const LinkActivity& activity, PendingWaits& waits, CommandLink link);
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // The answer, or absent when none came (deadline, answering message, give-up). Fails
    // with TransportException "Not connected", "Disconnected" or the link's write error.
    QCoro::Task<std::optional<AckMessage>> send(DeviceCommand command, SendOptions options = {});

    qint64 nextCommandId() { return m_nextId++; }
    bool answersTheCommandInFlight(const AckMessage& ack, const QString& name, qint64 id) const;
    void giveUpOnInFlight();
    // The wire name of the command this session is waiting on.
    std::optional<QString> inFlightName() const;
    // Whether a command of that wire name waits in the queue or for its answer.
    bool hasPending(const QString& wireName) const;

    // What the receiving half read; either may settle the wait of the command in flight.
    void offerAnswer(const AckMessage& ack);
    void offerMessageType(const QString& type);

    // Fails every queued command with "Disconnected" and starts numbering from 1. The
    // command in flight keeps waiting for its deadline or give-up; its drain then stops.
    void endSession();

private:
    struct QueuedCommand;
    struct AnswerRace;

    void enqueue(QueuedCommand entry);
    // Whether the next command to be written puts the motor down; whether any waiting does.
    bool motorDownIsNext() const;
    bool motorDownIsWaiting() const;
    QCoro::Task<void> drain();
    QCoro::Task<void> write(QueuedCommand entry);
    QCoro::Task<std::optional<AckMessage>> awaitAnswer(std::shared_ptr<AnswerRace> race);
    QCoro::Task<void> pause(qint64 ms);
    void endRace(const std::shared_ptr<AnswerRace>& race);
    std::shared_ptr<AnswerRace> openRace() const;

    Clock& m_clock;
    SessionLog& m_log;
    SilenceCounter& m_silence;
    const LinkActivity& m_activity;
    PendingWaits& m_waits;
    CommandLink m_link;

    std::deque<QueuedCommand> m_queue;
    bool m_draining = false;
    qint64 m_nextId = 1;
    int m_generation = 0;
    std::shared_ptr<AnswerRace> m_race; // the command in flight
    // The pause after a command that got no answer, while one runs.
    std::optional<Completion<>> m_pause;
};

} // namespace corvane
