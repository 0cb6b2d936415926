/*
 * Runs one bench session at a time: it connects a transport, turns incoming chunks into messages,
 * and folds those into state and signals for listeners. Commands go through the queue, which
 * writes through writeFrame(); chunks go through handleChunk() to dispatch(), which updates the
 * state and settles the queue's wait. Transport operations run detached in settle() and are
 * awaited as tracked completions, so that dispose() can end the waits. m_session is raised at a
 * disconnection, so that code resumed after a wait can tell that its session is over.
 */
#include "device_client.h"

#include "device_id_unconfirmed_exception.h"
#include "domain/invalid_argument_exception.h"
#include "protocol/bench_refused_exception.h"
#include "transport/ble_transport.h"
#include "transport/transport_exception.h"

namespace corvane {

namespace {

const QString noDevice = QStringLiteral("N/A");

QString advertisedName(const BleDevice& device)
{
    return device.name && !device.name->isEmpty() ? *device.name : QStringLiteral("Unknown Device");
}

// Runs a transport operation to its end, holding the transport, and reports the outcome.
QCoro::Task<void> settle(std::shared_ptr<DeviceTransport> keepAlive, QCoro::Task<void> operation,
                         Completion<> outcome)
{
    // Nobody awaits this task itself, so a failure has to travel through the outcome.
    try {
        co_await operation;
        outcome.resolve();
    } catch (...) {
        outcome.fail(std::current_exception());
    }
    keepAlive.reset();
}

// Awaits a wait whose failure changes nothing for the caller.
QCoro::Task<void> awaitQuietly(Completion<> wait)
{
    try {
        co_await wait;
    } catch (...) {
    }
}

} // namespace

// The queue keeps references to the log, the silence counter, the activity and the waits, so these
// must be constructed before it and outlive it. Its link functions look at m_transport and
// m_connected at each call, which lets one queue serve one session after another.
DeviceClient::DeviceClient(BleCentral& central, Clock& clock, QObject* parent)
    : QObject(parent), m_central(central), m_clock(clock), m_log(clock),
      m_silence(m_log, [this] { notify(); }), m_incoming(clock, m_log), m_benchState(m_log),
      m_queue(clock, m_log, m_silence, m_incoming.activity(), m_waits,
              CommandLink{[this] { return m_transport && m_connected; },
                          [this](const QByteArray& bytes) { return writeFrame(bytes); }}),
      m_deviceName(noDevice), m_connectionStatus(ConnectionStatus::idle),
      m_profileOverflow(clock, m_log),
      m_profilePublication(clock, profilesPublishPeriodMs, [this] { publishProfiles(); })
{
    QObject::connect(&m_log, &SessionLog::entryAdded, this, &DeviceClient::logged);
}

DeviceClient::~DeviceClient()
{
    dispose();
}

std::optional<int> DeviceClient::maxFrameBytes() const
{
    if (!m_transport)
        return std::nullopt;
    const std::optional<int> mtu = m_transport->mtu();
    if (!mtu)
        return std::nullopt;
    // An ATT write spends 3 bytes of the MTU on its header, one for the opcode and two for the
    // handle: an MTU of 247 leaves 244 for the frame.
    return *mtu - 3;
}

QCoro::Task<void> DeviceClient::connectToDevice(BleDevice device)
{
    // openSession() takes the device by reference and reads it after its waits; the copy in this
    // coroutine's frame lives until then.
    co_await openSession(std::make_shared<BleTransport>(m_central, m_clock, device), device);
}

QCoro::Task<void> DeviceClient::openSession(std::shared_ptr<DeviceTransport> transport,
                                            const BleDevice& device)
{
    co_await teardownTransport();
    // dispose() may have run during the wait above, and a transport set after it would not be torn
    // down by it.
    if (m_disposed)
        throw DisconnectedException();
    // Set before connecting, so that a disconnect or another openSession() in the meantime can
    // find this transport and take it away; the comparison after connect() notices that.
    m_transport = transport;

    const QString name = advertisedName(device);
    m_connectionStatus = ConnectionStatus::connecting;
    m_statusDetail = name;
    m_log.add(LogLevel::info, QStringLiteral("Connecting to ") + name);
    notify();

    // Carried out of the handler because co_await is not allowed inside a catch block, and the
    // transport must still be disposed of.
    std::exception_ptr failure;
    try {
        co_await m_waits.track(onTransport(transport, transport->connect()));
        // Another session, or the end of this client, may have come while it connected.
        if (m_transport != transport)
            throw DisconnectedException();
        m_incomingSubscription = QObject::connect(&transport->incoming(), &ChunkStream::chunk, this,
                                                  &DeviceClient::handleChunk);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (m_transport == transport)
            m_transport.reset();
        QObject::disconnect(m_incomingSubscription);
        co_await awaitQuietly(m_waits.track(onTransport(transport, transport->dispose())));
        // Thrown once here to read its text for the status, then again below so that the caller
        // gets the same exception.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            failConnection(QString::fromUtf8(error.what()));
        }
        std::rethrow_exception(failure);
    }

    m_deviceName = name;
    m_rssi = device.rssi;
    m_silence.reset();
    m_stateSubscription = QObject::connect(
        transport.get(), &DeviceTransport::connectionStateChanged, this, [this](bool connected) {
            if (!connected)
                handleDisconnection();
        });

    m_connected = true;
    m_connectionStatus = ConnectionStatus::connected;
    m_statusDetail = m_deviceName;
    m_log.add(LogLevel::info, QStringLiteral("TX notifications started. Connection established!"));
    m_log.add(LogLevel::info, QStringLiteral("Link: %1.").arg(transport->linkSummary()));

    const bool known = std::any_of(m_recentDevices.begin(), m_recentDevices.end(),
                                   [&](const RecentDevice& seen) { return seen.id == device.id; });
    if (!known)
        m_recentDevices.append({device.id, m_deviceName});

    // The result of send() is dropped, as the version arrives as a message of its own in
    // dispatch(). A disconnection cancels the timer, so it cannot fire into a later session.
    m_versionRequest = m_clock.singleShot(versionRequestDelayMs, [this] {
        if (m_connected)
            send(GetVersionCommand());
    });
    notify();
}

void DeviceClient::failConnection(const QString& error)
{
    m_connectionStatus = ConnectionStatus::failed;
    m_statusDetail = error;
    m_log.add(LogLevel::error, QStringLiteral("Connection error: ") + error);
    notify();
}

QCoro::Task<void> DeviceClient::disconnect()
{
    m_log.add(LogLevel::info, QStringLiteral("Disconnect requested by user."));
    if (std::shared_ptr<DeviceTransport> transport = m_transport)
        co_await awaitQuietly(m_waits.track(onTransport(transport, transport->disconnect())));
    handleDisconnection();
}

void DeviceClient::handleDisconnection()
{
    // The state signal and disconnect() both lead here, and whichever comes second finds nothing
    // left to do. A session still connecting has a transport without being connected, and is ended
    // as well.
    if (!m_connected && !m_transport)
        return;
    // What the bench sent last is published while the session still stands, so the cache
    // keeps it.
    m_profilePublication.flush();
    m_armedPoll.cancel();
    m_versionRequest.cancel();
    // Raised before the senders below are resumed, so that handleChunk() and setDeviceId() see
    // that their session is over.
    ++m_session;

    m_connected = false;
    m_deviceName = noDevice;
    m_firmwareVersion.reset();
    m_benchState.reset();
    m_silence.reset();
    m_profileOverflow.endBurst();
    m_profiles.clear();
    m_rssi.reset();

    // The bench takes a new number at a restart that drops the link, so once the link is gone
    // no answer can come, and the operator need not wait out the deadline to learn it.
    if (m_queue.inFlightName() == SetDeviceIdCommand(SetDeviceIdCommand::minId).wireName())
        m_queue.giveUpOnInFlight();
    // Has to come after the check above: it raises the queue's generation, after which
    // inFlightName() names nothing and the id command would wait out its deadline.
    m_queue.endSession();
    m_incoming.reset();
    // Not awaited, but the task runs at once up to its first wait, so m_transport is empty and
    // both subscriptions are gone when this returns.
    teardownTransport();

    m_connectionStatus = ConnectionStatus::disconnected;
    m_statusDetail.clear();
    m_log.add(LogLevel::info, QStringLiteral("Device disconnected."));
    notify();
}

QCoro::Task<void> DeviceClient::teardownTransport()
{
    std::shared_ptr<DeviceTransport> transport = std::exchange(m_transport, nullptr);
    QObject::disconnect(std::exchange(m_incomingSubscription, {}));
    QObject::disconnect(std::exchange(m_stateSubscription, {}));
    if (!transport)
        co_return;
    // This can run inside a signal the transport itself is emitting, so a reference is kept past
    // the disposal, until the next teardown replaces it.
    m_retiredTransport = transport;
    co_await awaitQuietly(m_waits.track(onTransport(transport, transport->dispose())));
}

Completion<> DeviceClient::onTransport(const std::shared_ptr<DeviceTransport>& transport,
                                       QCoro::Task<void> operation)
{
    Completion<> outcome;
    settle(transport, std::move(operation), outcome);
    return outcome;
}

Completion<> DeviceClient::writeFrame(const QByteArray& bytes)
{
    return onTransport(m_transport, m_transport->send(bytes));
}

QCoro::Task<std::optional<AckMessage>> DeviceClient::send(DeviceCommand command,
                                                          SendOptions options)
{
    return m_queue.send(std::move(command), options);
}

QCoro::Task<std::optional<AckMessage>> DeviceClient::sendOrThrow(DeviceCommand command,
                                                                 SendOptions options)
{
    std::optional<AckMessage> answer = co_await send(std::move(command), options);
    if (answer && answer->result == AckResult::error)
        throw BenchRefusedException(*answer);
    co_return answer;
}

QCoro::Task<void> DeviceClient::setDeviceId(int value)
{
    if (value < SetDeviceIdCommand::minId || value > SetDeviceIdCommand::maxId)
        throw InvalidArgumentException(QStringLiteral("id"), QStringLiteral("must be 0-255"));
    // m_connected alone cannot tell a link that held from one that dropped and was opened again
    // during the wait. If session 3 ended and a new one is connected, m_session is 4 and the link
    // counts as dropped.
    const int session = m_session;
    const std::optional<AckMessage> answer = co_await send(SetDeviceIdCommand(value));
    const bool linkStands = m_connected && session == m_session;
    if (answer && answer->result == AckResult::error)
        throw BenchRefusedException(*answer);
    if (!answer) {
        const auto why = linkStands ? DeviceIdUnconfirmedException::Why::noAnswer
                                    : DeviceIdUnconfirmedException::Why::linkDropped;
        DeviceIdUnconfirmedException unconfirmed(value, why);
        m_log.add(LogLevel::warning, unconfirmed.message() + u'.');
        throw unconfirmed;
    }
    // Answered, but the link went before this resumed: "disconnected" is what holds now.
    if (!linkStands)
        co_return;
    m_connectionStatus = ConnectionStatus::settingId;
    m_statusDetail = QString::number(value);
    notify();
}

QCoro::Task<void> DeviceClient::requestProfileList()
{
    m_profiles.clear();
    co_await send(GetProfileListCommand());
    // The one who asked reads the list the bench sent, not one still waiting for its turn.
    m_profilePublication.callNow();
}

void DeviceClient::dispose()
{
    if (m_disposed)
        return;
    // Set first: it silences notify() and publishProfiles(), stops an openSession() that resumes
    // from its teardown, and makes a repeated call, such as the destructor's, return at once.
    m_disposed = true;
    m_armedPoll.cancel();
    m_versionRequest.cancel();
    // Cancelled, not flushed as at a disconnection: profiles not yet published are dropped.
    m_profilePublication.cancel();
    m_profileOverflow.endBurst();
    m_log.close();
    m_queue.endSession();
    // Every coroutine of this client resumes here and finishes while the client still lives.
    m_waits.close(DisconnectedException());
    teardownTransport();
}

void DeviceClient::handleChunk(const QByteArray& chunk)
{
    const int session = m_session;
    for (const DeviceMessage& message : m_incoming.read(chunk)) {
        // An answer can resume a command whose sender ends the session.
        if (session != m_session || m_disposed)
            return;
        dispatch(message);
    }
}

void DeviceClient::dispatch(const DeviceMessage& message)
{
    // The type alone can settle the command in flight, so each message is offered, unknown ones
    // included, before it is handled.
    m_queue.offerMessageType(message.wireType());

    if (const auto* unknown = message.as<UnknownMessage>()) {
        m_log.add(LogLevel::warning, QStringLiteral("Unhandled message type: ") + unknown->type);
    } else if (const auto* answer = message.as<AckMessage>()) {
        dispatchAnswer(*answer);
    } else if (const auto* done = message.as<AnalysisDoneMessage>()) {
        m_log.add(LogLevel::info,
                  done->completed ? QStringLiteral("Procedure %1 finished.").arg(done->mode)
                                  : QStringLiteral("Procedure %1 ended early.").arg(done->mode));
        emit analysisDone(*done);
    } else if (const auto* version = message.as<VersionMessage>()) {
        m_firmwareVersion = version->firmware + QStringLiteral("v");
        m_log.add(LogLevel::info, QStringLiteral("Firmware: ") + *m_firmwareVersion);
        notify();
    } else if (const auto* current = message.as<CurrentProfileMessage>()) {
        emit currentProfileReported(current->name);
    } else if (const auto* profile = message.as<ProfileMessage>()) {
        takeProfile(profile->profile);
    } else if (const auto* list = message.as<ProfilesMessage>()) {
        takeProfileList(list->profiles);
    } else if (const auto* status = message.as<StatusMessage>()) {
        applyWords(status->carried);
        notify();
    } else if (const auto* sample = message.as<TelemetryMessage>()) {
        dispatchSample(*sample);
    }
}

void DeviceClient::dispatchAnswer(const AckMessage& received)
{
    const bool namedByApp = !received.namesCommand();
    // An ack without a command name is taken to belong to the command in flight and gets its name
    // here, before it is remembered, announced or offered to the queue.
    const std::optional<QString> inFlight = m_queue.inFlightName();
    const AckMessage answer = namedByApp && inFlight ? received.named(*inFlight) : received;
    m_incoming.rememberAnswer(answer);
    if (answer.carried.any()) {
        applyWords(answer.carried);
        notify();
    }

    const QString label = QStringLiteral("%1 #%2").arg(
        answer.command, answer.id ? QString::number(*answer.id) : QStringLiteral("—"));
    if (answer.result == AckResult::error) {
        m_log.add(LogLevel::error,
                  QStringLiteral("Bench refused ") + label +
                      (answer.message ? QStringLiteral(": ") + *answer.message : QString()));
    } else {
        m_log.addFrameLine(LogLevel::info,
                           QStringLiteral("ACK %1: %2").arg(wireName(answer.result), label) +
                               (namedByApp ? QStringLiteral(" (named by the app)") : QString()));
    }
    emit answerRead(answer);
    // Offered last: this can resume the sender, which then finds the status words applied, and
    // which may end the session.
    m_queue.offerAnswer(answer);
}

void DeviceClient::dispatchSample(const TelemetryMessage& sample)
{
    // Noted before the words are applied, because applyWords() may decide on polling, which
    // depends on whether samples carry the analyzer word.
    m_benchState.noteSampleWords(sample.analizer.has_value());
    applyWords(sample.carried());
    // A failed reading still delivers its status words; its measurements are held back.
    if (!sample.data.ok) {
        m_log.add(LogLevel::warning, QStringLiteral("Bench reported a failed reading."));
        return;
    }
    emit telemetryReceived(m_benchState.escReadingsUsable() ? sample.data
                                                            : sample.data.withoutEscReadings());
    notify();
}

void DeviceClient::applyWords(const CarriedStatusWords& words)
{
    if (m_benchState.apply(words))
        followArmedState();
}

void DeviceClient::followArmedState()
{
    const bool wanted = m_benchState.armedPollingWanted();
    // A running poll is left alone. Restarting it with each frame that carries words would push
    // the next tick back, and with frames closer together than the period it would not fire.
    if (wanted && !m_armedPoll.isActive())
        m_armedPoll = m_clock.periodic(armedPollPeriodMs, [this] { pollStatus(); });
    else if (!wanted)
        m_armedPoll.cancel();
}

void DeviceClient::pollStatus()
{
    // A silent bench holds each request for its whole deadline: one at a time is enough.
    if (m_connected && !m_queue.hasPending(GetStatusCommand().wireName()))
        send(GetStatusCommand());
}

void DeviceClient::takeProfile(const MotorProfile& profile)
{
    if (m_profiles.take(profile))
        m_profilePublication.request();
    else
        m_profileOverflow.note(1);
}

void DeviceClient::takeProfileList(const QList<MotorProfile>& profiles)
{
    // replace() returns the number to count as overflow; the list is published whatever that
    // number is.
    m_profileOverflow.note(m_profiles.replace(profiles));
    m_profilePublication.request();
}

void DeviceClient::publishProfiles()
{
    if (m_disposed)
        return;
    emit profilesChanged(m_profiles.profiles());
    notify();
}

void DeviceClient::notify()
{
    // After dispose() listeners hear nothing more from here, even when coroutines resume as the
    // waits are closed.
    if (!m_disposed)
        emit changed();
}

} // namespace corvane
