/*
 * Writes a session's commands to the bench one at a time and pairs what comes back with the one in
 * flight. send() queues an entry and starts drain(), a loop that hands each entry to write(),
 * which opens an answer race, sends the frame and waits in awaitAnswer(). The receiving side
 * settles that race through offerAnswer() or offerMessageType(); otherwise the deadline or
 * giveUpOnInFlight() ends it. endSession() raises a generation number, by which a loop or race
 * left from an earlier session is told apart from the current one.
 */
#include "command_queue.h"

#include "domain/corvane_exception.h"
#include "protocol/protocol_codec.h"
#include "transport/transport_exception.h"

#include <algorithm>

namespace corvane {

namespace {

// The answer deadline passed; the waiting command resolves to absent.
class AnswerDeadlinePassed : public CorvaneException {
public:
    AnswerDeadlinePassed() : CorvaneException(QStringLiteral("No answer within the deadline")) {}
};

} // namespace

struct CommandQueue::QueuedCommand {
    DeviceCommand command;
    qint64 id;
    Completion<std::optional<AckMessage>> done;
    qint64 spacingMs;
    qint64 timeoutMs;
};

// The race for one command's answer: its matching answer, its answering message, or the
// give-up, bounded by the deadline.
struct CommandQueue::AnswerRace {
    // How the wait ended: an ack, the type of the message that stood in for one, or both empty
    // after a give-up. A passed deadline is no Outcome; it arrives as a failure.
    struct Outcome {
        std::optional<AckMessage> answer;
        std::optional<QString> answeringMessage;
    };

    QString name;
    qint64 id;
    bool movesTheMotor;
    bool completesOnReceipt;
    std::optional<QString> answeringMessageType;
    qint64 deadlineMs;
    int generation;
    qint64 notificationsAtStart;
    Completion<Outcome> outcome;
};

CommandQueue::CommandQueue(Clock& clock, SessionLog& log, SilenceCounter& silence,
                           const LinkActivity& activity, PendingWaits& waits, CommandLink link)
    : m_clock(clock), m_log(log), m_silence(silence), m_activity(activity), m_waits(waits),
      m_link(std::move(link))
{
}

CommandQueue::~CommandQueue() = default;

QCoro::Task<std::optional<AckMessage>> CommandQueue::send(DeviceCommand command,
                                                          SendOptions options)
{
    const qint64 id = options.id ? *options.id : nextCommandId();
    Completion<std::optional<AckMessage>> done =
        m_waits.track(Completion<std::optional<AckMessage>>());
    // A wait that comes back already settled must not queue its command: nobody would be left
    // waiting for the answer, yet the frame would still go out.
    if (!done.isSettled()) {
        enqueue({std::move(command), id, done, options.spacingMs.value_or(defaultSpacingMs),
                 options.timeoutMs.value_or(defaultTimeoutMs)});
        // Not awaited: the loop may outlast this command, and if one is already running, that loop
        // takes the entry.
        drain();
    }
    co_return co_await done;
}

void CommandQueue::enqueue(QueuedCommand entry)
{
    if (!entry.command.putsTheMotorDown()) {
        m_queue.push_back(std::move(entry));
        return;
    }
    // Behind the last waiting command that moves the motor, so that the motor's commands
    // reach the bench in the order they were given.
    const auto lastMoving =
        std::find_if(m_queue.rbegin(), m_queue.rend(),
                     [](const QueuedCommand& waiting) { return waiting.command.movesTheMotor(); });
    // Just behind the command found, or the front when none moves the motor. With poll, move,
    // poll, poll waiting this is index 2, so two polls are overtaken and the move is not.
    const auto at = lastMoving.base();
    const qsizetype overtaken = m_queue.end() - at;
    if (overtaken > 0) {
        m_log.add(LogLevel::info, QStringLiteral("%1 #%2 goes ahead of %3 waiting command(s).")
                                      .arg(entry.command.wireName())
                                      .arg(entry.id)
                                      .arg(overtaken));
    }
    m_queue.insert(at, std::move(entry));
    // A copy: the pause ends inside this call and lets go of its own.
    if (const std::optional<Completion<>> pause = m_pause)
        pause->resolve();
    // Asked only after the pause has ended, since the loop may have resumed in that call and
    // already taken this command. The open race would then be its own and must not be given up.
    if (!motorDownIsNext())
        return;
    if (const std::shared_ptr<AnswerRace> race = openRace(); race && !race->movesTheMotor)
        giveUpOnInFlight();
}

bool CommandQueue::motorDownIsNext() const
{
    return !m_queue.empty() && m_queue.front().command.putsTheMotorDown();
}

bool CommandQueue::motorDownIsWaiting() const
{
    return std::any_of(m_queue.begin(), m_queue.end(), [](const QueuedCommand& waiting) {
        return waiting.command.putsTheMotorDown();
    });
}

QCoro::Task<void> CommandQueue::drain()
{
    if (m_draining || m_queue.empty())
        co_return;
    m_draining = true;
    // endSession() can run while write() is suspended. It clears m_draining so that the next
    // session can start its own loop; this one then stops after its current command and leaves the
    // flag alone.
    const int generation = m_generation;
    while (!m_queue.empty() && generation == m_generation) {
        QueuedCommand entry = std::move(m_queue.front());
        m_queue.pop_front();
        co_await write(std::move(entry));
    }
    if (generation == m_generation)
        m_draining = false;
}

QCoro::Task<void> CommandQueue::write(QueuedCommand entry)
{
    if (!m_link.isOpen()) {
        entry.done.fail(NotConnectedException());
        co_return;
    }
    const QString frame = ProtocolCodec::encodeCommandText(entry.command, entry.id);
    const QString& name = entry.command.wireName();

    // Armed before the frame goes out, so an answer that comes at once is not missed.
    auto race = std::make_shared<AnswerRace>(AnswerRace{
        name, entry.id, entry.command.movesTheMotor(), entry.command.completesOnReceipt(),
        entry.command.answeringMessageType(), entry.timeoutMs, m_generation,
        m_activity.notifications, Completion<AnswerRace::Outcome>()});
    race->outcome.expireAfter(m_clock, entry.timeoutMs, AnswerDeadlinePassed());
    m_waits.track(race->outcome);
    m_race = race;

    m_log.addFrameLine(LogLevel::tx,
                       QStringLiteral("%1 #%2 → %3").arg(name).arg(entry.id).arg(frame));

    std::exception_ptr writeFailure;
    try {
        co_await m_waits.track(m_link.write(ProtocolCodec::toBytes(frame)));
    } catch (...) {
        writeFailure = std::current_exception();
    }
    if (writeFailure) {
        // Closed before the sender is failed, so that a sender resumed here no longer finds its
        // command in flight. No pause follows a failed write.
        endRace(race);
        entry.done.fail(writeFailure);
        co_return;
    }

    std::optional<AckMessage> answer = co_await awaitAnswer(race);
    // The sender is held through the pause too: with the defaults a silent command keeps the queue
    // for 5000 + 100 = 5100 ms. A give-up or an answering message also leads here, as neither
    // yields an ack.
    if (!answer)
        co_await pause(entry.spacingMs);
    endRace(race);
    entry.done.resolve(std::move(answer));
}

QCoro::Task<std::optional<AckMessage>> CommandQueue::awaitAnswer(std::shared_ptr<AnswerRace> race)
{
    const QString label = QStringLiteral("%1 #%2").arg(race->name).arg(race->id);
    std::optional<AnswerRace::Outcome> outcome;
    try {
        outcome = co_await race->outcome;
    } catch (...) {
        // The deadline passed, or the wait was ended because the session object closed.
    }

    if (!outcome) {
        m_log.add(LogLevel::warning, QStringLiteral("No answer to %1 (id %2) within %3 ms. ")
                                             .arg(race->name)
                                             .arg(race->id)
                                             .arg(race->deadlineMs) +
                                         m_activity.silenceReport(race->notificationsAtStart));
        m_silence.noteTimeout();
        co_return std::nullopt;
    }
    if (outcome->answeringMessage) {
        m_log.add(LogLevel::info,
                  QStringLiteral("%1 answered by its %2 message. This bench sends no ack for it.")
                      .arg(label, *outcome->answeringMessage));
        m_silence.noteAnswer();
        co_return std::nullopt;
    }
    // A give-up leaves the silence counter alone, as the bench was not given its full deadline.
    if (!outcome->answer) {
        m_log.add(LogLevel::warning,
                  QStringLiteral("Stopped waiting for %1. The queue moves on; a late answer to it "
                                 "will be ignored.")
                      .arg(label));
        co_return std::nullopt;
    }
    const AckMessage& answer = *outcome->answer;
    if (answer.id && *answer.id != race->id) {
        m_log.add(LogLevel::warning,
                  QStringLiteral("Answer to %1 is numbered %2, not %3 — a number this session "
                                 "never issued. Taken on the command name.")
                      .arg(race->name)
                      .arg(*answer.id)
                      .arg(race->id));
    }
    m_silence.noteAnswer();
    co_return answer;
}

QCoro::Task<void> CommandQueue::pause(qint64 ms)
{
    // Nothing is paced while the motor waits to be put down.
    if (motorDownIsWaiting())
        co_return;
    Completion<> elapsed = m_waits.track(Completion<>());
    Timer timer = m_clock.singleShot(ms, [elapsed] { elapsed.resolve(); });
    m_pause = elapsed;
    try {
        co_await elapsed;
    } catch (...) {
        // Closed early: there is nothing left to pace.
    }
    // A pause of a later session may have begun meanwhile; it keeps its place.
    if (m_pause && m_pause->isSettled())
        m_pause.reset();
}

void CommandQueue::endRace(const std::shared_ptr<AnswerRace>& race)
{
    // A command left from an ended session may finish after a new session has put its own race
    // here; that one stays.
    if (m_race == race)
        m_race.reset();
}

std::shared_ptr<CommandQueue::AnswerRace> CommandQueue::openRace() const
{
    // A settled race counts as closed even while its pause runs, so a late answer cannot reach it.
    if (!m_race || m_race->outcome.isSettled() || m_race->generation != m_generation)
        return nullptr;
    return m_race;
}

bool CommandQueue::answersTheCommandInFlight(const AckMessage& ack, const QString& name,
                                             qint64 id) const
{
    if (ack.answers(name, id))
        return true;
    // With m_nextId at 8, ids 1 to 7 were issued. An ack numbered 5 may be a late answer to an
    // earlier command, so its name is not enough; 0 or 42 was never handed out, so the name
    // decides.
    const bool neverIssued = ack.id && (*ack.id < 1 || *ack.id >= m_nextId);
    return neverIssued && ack.namesTheCommand(name);
}

void CommandQueue::giveUpOnInFlight()
{
    if (m_race && !m_race->outcome.isSettled())
        m_race->outcome.resolve({});
}

std::optional<QString> CommandQueue::inFlightName() const
{
    // Unlike openRace(), this still names a command whose wait is settled, until its pause is
    // over.
    if (!m_race || m_race->generation != m_generation)
        return std::nullopt;
    return m_race->name;
}

bool CommandQueue::hasPending(const QString& wireName) const
{
    if (const std::shared_ptr<AnswerRace> race = openRace(); race && race->name == wireName)
        return true;
    return std::any_of(m_queue.begin(), m_queue.end(), [&](const QueuedCommand& entry) {
        return entry.command.wireName() == wireName;
    });
}

void CommandQueue::offerAnswer(const AckMessage& ack)
{
    const std::shared_ptr<AnswerRace> race = openRace();
    if (!race || !answersTheCommandInFlight(ack, race->name, race->id))
        return;
    // An ack that is not final leaves the race open with its deadline running on, unless the
    // command counts receipt as its answer.
    if (ack.isFinal() || race->completesOnReceipt)
        race->outcome.resolve({ack, std::nullopt});
}

void CommandQueue::offerMessageType(const QString& type)
{
    const std::shared_ptr<AnswerRace> race = openRace();
    // A command without an answering type holds an empty optional, which equals no string, so no
    // message settles it.
    if (race && race->answeringMessageType == type)
        race->outcome.resolve({std::nullopt, type});
}

void CommandQueue::endSession()
{
    // Queue, generation, numbering and flag are ready for the next session before the first sender
    // is failed, so a command sent by a resumed sender is not failed by this loop.
    const std::deque<QueuedCommand> waiting = std::exchange(m_queue, {});
    ++m_generation;
    m_nextId = 1;
    m_draining = false;
    // Failing resumes the senders, which may already send again.
    for (const QueuedCommand& entry : waiting)
        entry.done.fail(DisconnectedException());
}

} // namespace corvane
