#pragma once

#include "bench_answer.h"
#include "bench_flash.h"
#include "bench_motor.h"
#include "bench_profile_store.h"
#include "firmware_receiver.h"
#include "platform/clock.h"
#include "protocol/bench_status.h"
#include "protocol/frame_assembler.h"
#include "virtual_bench_config.h"

#include <deque>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>

namespace corvane {

// Where the firmware's output goes: the radio side of the bench.
class BenchHost {
public:
    virtual ~BenchHost() = default;
    // Frame text for the client, to be cut into notifications.
    virtual void transmit(const QByteArray& text) = 0;
    virtual void endLink() = 0;
    virtual void advertiseAs(const QString& name) = 0;
};

// The bench's firmware: reads command frames, answers them after its answer latency, keeps
// its status words true to its state, drives the motor and sends samples at the active
// profile's period while a client listens, and cuts the motor when a sample passes the
// profile's limits. Everything runs in the time of the clock it is given.
class BenchFirmware {
public:
    BenchFirmware(Clock& clock, VirtualBenchConfig config, BenchHost& host);
    ~BenchFirmware();
    BenchFirmware(const BenchFirmware&) = delete;
    BenchFirmware& operator=(const BenchFirmware&) = delete;

    // A client connected and subscribed to the output; it is gone again.
    void linkOpened();
    void linkClosed();
    // One write of the client: a frame, part of one, or several.
    void receive(const QByteArray& bytes);
    // Switches the misbehaviour at run time: sensor errors are raised (or cleared) at once,
    // the sample pace follows, a link drop is timed from now.
    void setFaults(const BenchFaults& faults);

    BenchStatus status();
    const QString& firmwareVersion() const { return m_version; }
    int deviceNumber() const { return m_config.deviceNumber; }
    QString advertisedName() const { return m_config.advertisedName(); }
    const BenchProfileStore& profiles() const { return m_profiles; }
    BenchMotor& motor() { return m_motor; }
    const VirtualBenchConfig& config() const { return m_config; }
    // The image the last finished update wrote, empty before one.
    const QByteArray& flashedImage() const { return m_flashedImage; }

private:
    using Handler = BenchAnswer (BenchFirmware::*)(const Json& command);

    void handleFrame(const QString& frameText);
    void reply(const QList<Json>& frames);
    void flushDue();
    void transmitFrame(const QByteArray& text);
    void after(qint64 ms, std::function<void()> action);
    void powerUp();
    // The physics as configured, on the flight pack when the bench is told to run one.
    static PropulsionSetup physicsOf(const VirtualBenchConfig& config);
    // The profiles as the flash keeps them, or as configured when it keeps none.
    BenchProfileStore storedProfiles() const;
    // After a change of the profiles or the selection.
    void keepProfiles() const;
    void restartSampling();
    void restartProfileFlood();
    void scheduleLinkDrop();
    void sendSample();
    quint32 analizerWord();
    quint32 managerWord() const;
    bool answerLost(const QString& command, const Json& frame);
    bool busy() const { return m_passthrough || m_firmware.isActive(); }
    qint64 answerDelayMs() const;

    BenchAnswer arm(const Json& command);
    BenchAnswer forceArm(const Json& command);
    BenchAnswer armUnlessRefused(bool force);
    BenchAnswer disarm(const Json& command);
    BenchAnswer setThrottle(const Json& command);
    BenchAnswer resetEsc(const Json& command);
    BenchAnswer tareThrust(const Json& command);
    BenchAnswer getStatus(const Json& command);
    BenchAnswer getProfileList(const Json& command);
    BenchAnswer getCurrentProfile(const Json& command);
    BenchAnswer selectProfile(const Json& command);
    BenchAnswer deleteProfile(const Json& command);
    BenchAnswer updateProfile(const Json& command);
    BenchAnswer createProfile(const Json& command);
    // The profile as this bench keeps it, which may not be quite as it was sent.
    MotorProfile asStored(MotorProfile profile) const;
    BenchAnswer getVersion(const Json& command);
    BenchAnswer setDeviceId(const Json& command);
    BenchAnswer otaStart(const Json& command);
    BenchAnswer otaData(const Json& command);
    BenchAnswer otaFinish(const Json& command);
    BenchAnswer passthroughStart(const Json& command);
    BenchAnswer passthroughFinish(const Json& command);
    std::optional<QString> refusalWhileArmedOrBusy() const;

    static const QHash<QString, Handler>& handlers();

    Clock& m_clock;
    VirtualBenchConfig m_config;
    BenchHost& m_host;
    BenchMotor m_motor;
    BenchFlash m_flash;
    BenchProfileStore m_profiles;
    FirmwareReceiver m_firmware;
    QByteArray m_flashedImage;
    QHash<qint64, int> m_lostChunkAnswers;
    FrameAssembler m_assembler;
    QString m_version;
    qint64 m_bootMs = 0;
    bool m_linked = false;
    bool m_passthrough = false;
    bool m_tared = false;
    bool m_slotsFullRefused = false;
    quint32 m_warnings = 0;
    quint32 m_sensorErrors = 0;
    qint64 m_samplesSent = 0;
    // Profiles flooded so far, which numbers their names so that none repeats.
    qint64 m_floodedProfiles = 0;

    struct Outgoing {
        qint64 dueMs;
        QByteArray text;
    };
    std::deque<Outgoing> m_outbox;
    Timer m_outboxTimer;
    Timer m_sampling;
    Timer m_profileFlood;
    Timer m_linkFault;
    Timer m_pendingAction;
    Timer m_sensorFailure;
};

} // namespace corvane
