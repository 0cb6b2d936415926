#pragma once

#include "bench_state_tracker.h"
#include "command_channel.h"
#include "command_queue.h"
#include "domain/bench_profile_list.h"
#include "domain/connection_status.h"
#include "domain/log_entry.h"
#include "domain/motor_profile.h"
#include "domain/recent_device.h"
#include "domain/telemetry_data.h"
#include "incoming_frames.h"
#include "pending_waits.h"
#include "platform/clock.h"
#include "platform/paced_call.h"
#include "profile_overflow_log.h"
#include "protocol/ack_message.h"
#include "protocol/bench_status.h"
#include "protocol/device_command.h"
#include "protocol/device_message.h"
#include "session_log.h"
#include "silence_counter.h"
#include "transport/ble_central.h"
#include "transport/ble_records.h"
#include "transport/device_transport.h"

#include <memory>
#include <optional>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

// The one session object between the application and a bench: opens and closes the link,
// writes commands one at a time and waits for their answers, reads what the bench sends into
// the bench's state and the streams below, and keeps the session log. Emits changed() after
// every change of its public state; the profile list, which a bench can flood, is published
// at most four times a second.
class DeviceClient : public QObject, public CommandChannel {
    Q_OBJECT

public:
    static constexpr qint64 versionRequestDelayMs = 1'000;
    static constexpr qint64 armedPollPeriodMs = 1'000;
    static constexpr qint64 profilesPublishPeriodMs = 250;

    DeviceClient(BleCentral& central, Clock& clock, QObject* parent = nullptr);
    ~DeviceClient() override;

    // --- public state
    bool isConnected() const { return m_connected; }
    const QString& deviceName() const { return m_deviceName; }
    ConnectionStatus connectionStatus() const { return m_connectionStatus; }
    const QString& statusDetail() const { return m_statusDetail; }
    const std::optional<QString>& firmwareVersion() const { return m_firmwareVersion; }
    const std::optional<int>& rssi() const { return m_rssi; }
    const BenchStatus& benchStatus() const { return m_benchState.status(); }
    bool statusSeen() const { return m_benchState.statusSeen(); }
    const QList<MotorProfile>& profiles() const { return m_profiles.profiles(); }
    const QList<RecentDevice>& recentDevices() const { return m_recentDevices; }
    int unansweredCount() const { return m_silence.unansweredCount(); }
    bool benchFaulted() const { return m_benchState.benchFaulted(); }
    bool reportsArmedState() const { return m_benchState.reportsArmedState(); }
    bool escPassthrough() const { return m_benchState.escPassthrough(); }
    // The largest frame one write can carry: the negotiated MTU less the ATT header.
    std::optional<int> maxFrameBytes() const override;

    // --- the session
    // Fails with the link's error after the status failed.
    QCoro::Task<void> connectToDevice(BleDevice device);
    QCoro::Task<void> disconnect();

    // --- commands
    QCoro::Task<std::optional<AckMessage>> send(DeviceCommand command,
                                                SendOptions options = {}) override;
    // send, failing with BenchRefusedException when the bench refuses.
    QCoro::Task<std::optional<AckMessage>> sendOrThrow(DeviceCommand command,
                                                       SendOptions options = {});
    qint64 nextCommandId() override { return m_queue.nextCommandId(); }
    bool answersTheCommandInFlight(const AckMessage& ack, const QString& name, qint64 id) const
    {
        return m_queue.answersTheCommandInFlight(ack, name, id);
    }
    void giveUpOnInFlight() override { m_queue.giveUpOnInFlight(); }
    // Throws InvalidArgumentException outside 0–255 before anything is sent.
    QCoro::Task<void> setDeviceId(int value);
    // Reads the list afresh and publishes it when the bench has sent it.
    QCoro::Task<void> requestProfileList();

    // A line of this session's log from a collaborator that works through the session.
    void log(LogLevel level, const QString& message) override { m_log.add(level, message); }
    void quietFrameLog() override { m_log.quietFrameLog(); }
    void resumeFrameLog() override { m_log.resumeFrameLog(); }

    // Ends every wait, tears the link down without waiting, and goes silent for good.
    void dispose();

signals:
    void changed();
    void telemetryReceived(const corvane::TelemetryData& sample);
    void logged(const corvane::LogEntry& entry);
    void profilesChanged(const QList<corvane::MotorProfile>& profiles);
    void currentProfileReported(const QString& name);
    void answerRead(const corvane::AckMessage& answer);
    void analysisDone(const corvane::AnalysisDoneMessage& done);

protected:
    // Opens a session over `transport`, which serves this one session.
    QCoro::Task<void> openSession(std::shared_ptr<DeviceTransport> transport,
                                  const BleDevice& device);

private:
    void failConnection(const QString& error);
    void handleDisconnection();
    QCoro::Task<void> teardownTransport();
    // A transport operation as a wait this client can end; the transport stays alive until
    // the operation itself has finished.
    Completion<> onTransport(const std::shared_ptr<DeviceTransport>& transport,
                             QCoro::Task<void> operation);
    Completion<> writeFrame(const QByteArray& bytes);

    void handleChunk(const QByteArray& chunk);
    void dispatch(const DeviceMessage& message);
    void dispatchAnswer(const AckMessage& received);
    void dispatchSample(const TelemetryMessage& sample);
    void applyWords(const CarriedStatusWords& words);
    void followArmedState();
    void pollStatus();
    void takeProfile(const MotorProfile& profile);
    void takeProfileList(const QList<MotorProfile>& profiles);
    void publishProfiles();
    void notify();

    BleCentral& m_central;
    Clock& m_clock;
    PendingWaits m_waits;
    SessionLog m_log;
    SilenceCounter m_silence;
    IncomingFrames m_incoming;
    BenchStateTracker m_benchState;
    CommandQueue m_queue;

    bool m_connected = false;
    QString m_deviceName;
    ConnectionStatus m_connectionStatus;
    QString m_statusDetail;
    std::optional<QString> m_firmwareVersion;
    std::optional<int> m_rssi;
    BenchProfileList m_profiles;
    ProfileOverflowLog m_profileOverflow;
    PacedCall m_profilePublication;
    QList<RecentDevice> m_recentDevices;

    std::shared_ptr<DeviceTransport> m_transport;
    // The last transport torn down, kept until the next one goes: its own signal may be what
    // ended the session, so it must not be destroyed inside that emission.
    std::shared_ptr<DeviceTransport> m_retiredTransport;
    QMetaObject::Connection m_incomingSubscription;
    QMetaObject::Connection m_stateSubscription;
    int m_session = 0;
    Timer m_versionRequest;
    Timer m_armedPoll;
    bool m_disposed = false;
};

} // namespace corvane
