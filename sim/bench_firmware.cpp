/*
 * Plays the firmware of a bench behind a BenchHost. Client bytes are assembled into frames, each
 * frame's command name picks a handler, and the handler's answer waits in an outbox until a timer
 * sends it. Samples and flooded profiles run on their own timers and go straight to the host, so
 * they can overtake a waiting answer. Handlers fail by returning a refusal or by throwing
 * CorvaneException, which becomes a refusal. The link, passthrough and firmware-update states
 * decide what is allowed, what is sent and what the status words say, so a change to one of them
 * reaches well beyond its own command.
 */
#include "bench_firmware.h"

#include "domain/corvane_exception.h"
#include "domain/telemetry_data.h"
#include "domain/wire_number.h"
#include "protocol/analizer_status.h"
#include "protocol/device_command.h"
#include "protocol/manager_status.h"
#include "protocol/protocol_codec.h"
#include "protocol/protocol_format_exception.h"

#include <algorithm>

namespace corvane {

namespace {

// What a slow bench adds to every answer.
constexpr qint64 slowBenchExtraMs = 250;
// The pause between the last answer and a reboot or rename, so the answer leaves first.
constexpr qint64 restartPauseMs = 50;
// Between frames when the bench is configured to send stray characters.
const QByteArray strayCharacters = QByteArrayLiteral("\r\n~> ");

// Each read-ok bit a power-up sensor error leaves clear.
quint32 readsLostTo(quint32 errors)
{
    quint32 lost = 0;
    if (errors & AnalizerStatus::DshotError)
        lost |= AnalizerStatus::DshotSendOk;
    if (errors & AnalizerStatus::KissTelemError)
        lost |= AnalizerStatus::KissTelemReadOk;
    // A load cell that cannot be read has no valid tare either, so this error takes two bits.
    if (errors & AnalizerStatus::Hx711Error)
        lost |= AnalizerStatus::Hx711ReadOk | AnalizerStatus::Hx711TareOk;
    if (errors & AnalizerStatus::Gy906SensorError)
        lost |= AnalizerStatus::Gy906SensorReadOk;
    return lost;
}

// "1.4.2" becomes "1.4.3": a flashed image always brings a version the bench did not have.
QString nextVersion(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    bool numeric = false;
    // The last part counts as a number, not a digit: "1.4.9" becomes "1.4.10". A last part that is
    // no number, as in "1.4.rc", gets ".1" appended instead.
    const int last = parts.last().toInt(&numeric);
    if (!numeric)
        return version + QStringLiteral(".1");
    parts.last() = QString::number(last + 1);
    return parts.join(QLatin1Char('.'));
}

Json message(const char* type)
{
    return Json{{"type", type}};
}

QString textOf(const Json& command, std::string_view key)
{
    // Without text under the key the result is empty, so a frame with no "cmd" goes on as a
    // command with an empty name.
    return jsonText(jsonMember(command, key)).value_or(QString());
}

// A "profile" message: the profile's keys beside the frame's own.
Json profileFrame(const MotorProfile& profile)
{
    Json frame = message("profile");
    // Kept in a variable because items() only refers to its object; looping over the items() of a
    // temporary would read a destroyed one.
    const Json members = profile.toJson();
    for (const auto& [key, value] : members.items())
        frame[key] = value;
    return frame;
}

} // namespace

// One table, built on the first call and shared by every bench; handlers are member pointers,
// called on the bench that received the frame. A name that is not in it is answered with "Unknown
// command".
const QHash<QString, BenchFirmware::Handler>& BenchFirmware::handlers()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("arm"), &BenchFirmware::arm},
        {QStringLiteral("force_arm"), &BenchFirmware::forceArm},
        {QStringLiteral("disarm"), &BenchFirmware::disarm},
        {QStringLiteral("set_throttle"), &BenchFirmware::setThrottle},
        {QStringLiteral("reset_esc"), &BenchFirmware::resetEsc},
        {QStringLiteral("tare_thrust"), &BenchFirmware::tareThrust},
        {QStringLiteral("get_status"), &BenchFirmware::getStatus},
        {QStringLiteral("get_profile_list"), &BenchFirmware::getProfileList},
        {QStringLiteral("get_cur_profile"), &BenchFirmware::getCurrentProfile},
        {QStringLiteral("select_profile"), &BenchFirmware::selectProfile},
        {QStringLiteral("delete_profile"), &BenchFirmware::deleteProfile},
        {QStringLiteral("update_profile"), &BenchFirmware::updateProfile},
        {QStringLiteral("create_profile"), &BenchFirmware::createProfile},
        {QStringLiteral("get_version"), &BenchFirmware::getVersion},
        {QStringLiteral("set_dev_id"), &BenchFirmware::setDeviceId},
        {QStringLiteral("ota_update_start"), &BenchFirmware::otaStart},
        {QStringLiteral("ota_update_data"), &BenchFirmware::otaData},
        {QStringLiteral("ota_update_finish"), &BenchFirmware::otaFinish},
        {QStringLiteral("esc_passtr_start"), &BenchFirmware::passthroughStart},
        {QStringLiteral("esc_passtr_finish"), &BenchFirmware::passthroughFinish},
    };
    return table;
}

// Members are initialised in the order the header declares them: the config first, then the flash
// that needs its file, then the profiles that storedProfiles() reads from both. Moving a
// declaration can make one of them read a member that is not built yet.
BenchFirmware::BenchFirmware(Clock& clock, VirtualBenchConfig config, BenchHost& host)
    : m_clock(clock), m_config(std::move(config)), m_host(host),
      m_motor(clock, physicsOf(m_config)), m_flash(m_config.flashFile),
      m_profiles(storedProfiles()), m_lostChunkAnswers(m_config.faults.lostChunkAnswers),
      m_version(m_config.firmwareVersion)
{
    m_motor.setPropellerMounted(!m_config.propellerOff);
    powerUp();
}

BenchFirmware::~BenchFirmware() = default;

PropulsionSetup BenchFirmware::physicsOf(const VirtualBenchConfig& config)
{
    PropulsionSetup physics = config.physics;
    // The fault gives milliamp-hours and the physics takes amp-hours: 1500 becomes 1.5.
    if (const std::optional<int> mah = config.faults.dischargingPackMah)
        physics.battery.capacityAh = *mah / 1000.0;
    return physics;
}

BenchProfileStore BenchFirmware::storedProfiles() const
{
    // The flash wins over the configuration, so the configured profiles and selection count only
    // while the flash has nothing to give.
    if (const std::optional<BenchFlash::Contents> kept = m_flash.read())
        return BenchProfileStore(m_config.profileSlots, kept->profiles, kept->activeName);
    return BenchProfileStore(m_config.profileSlots, m_config.profiles, m_config.activeProfile);
}

void BenchFirmware::keepProfiles() const
{
    // An empty name stands for no selection.
    const MotorProfile* active = m_profiles.active();
    m_flash.write({m_profiles.profiles(), active ? active->name : QString()});
}

// Runs at construction and again when a finished update restarts the bench. It clears what a
// restart loses, such as the tare, the warnings and a running update, but leaves the profiles and
// the link flag alone; ending the link is the caller's part.
void BenchFirmware::powerUp()
{
    // Samples give their time relative to this, so their millisecond count starts again from zero.
    m_bootMs = m_clock.monotonicMs();
    m_motor.disarm();
    m_firmware.reset();
    m_assembler.reset();
    m_passthrough = false;
    m_tared = false;
    m_warnings = 0;
    // The mask keeps a configured value from setting status bits that are not errors.
    m_sensorErrors = m_config.faults.startupSensorErrors & AnalizerStatus::ErrorBits;
}

void BenchFirmware::linkOpened()
{
    // Set before the restarts below, which start nothing while the bench is not linked.
    m_linked = true;
    // Half a frame left by the previous client must not be joined to the first bytes of this one.
    m_assembler.reset();
    restartSampling();
    restartProfileFlood();
    scheduleLinkDrop();
}

void BenchFirmware::scheduleLinkDrop()
{
    // The countdown begins anew at each call, and cancelling first means that a fault switched off
    // leaves no old drop pending.
    m_linkFault.cancel();
    if (const std::optional<qint64> after = m_config.faults.dropLinkAfterMs; after && m_linked)
        m_linkFault = m_clock.singleShot(*after, [this] { m_host.endLink(); });
}

// Compares before it overwrites the old faults, and restarts only the timers whose settings
// changed, so that switching an unrelated fault does not disturb the sample rhythm or begin a
// link-drop countdown again.
void BenchFirmware::setFaults(const BenchFaults& faults)
{
    const bool paceChanged =
        faults.slowBench != m_config.faults.slowBench ||
        faults.samplePeriodOverrideMs != m_config.faults.samplePeriodOverrideMs;
    const bool dropChanged = faults.dropLinkAfterMs != m_config.faults.dropLinkAfterMs;
    const bool floodChanged = faults.profileFloodPerSecond != m_config.faults.profileFloodPerSecond;
    m_config.faults = faults;
    // The counts of answers still to lose start over, even if some were already used up.
    m_lostChunkAnswers = faults.lostChunkAnswers;
    // Replaces the whole set, which also clears an error raised since arming.
    m_sensorErrors = faults.startupSensorErrors & AnalizerStatus::ErrorBits;
    if (paceChanged)
        restartSampling();
    if (dropChanged)
        scheduleLinkDrop();
    if (floodChanged)
        restartProfileFlood();
}

void BenchFirmware::linkClosed()
{
    // Nobody is watching the motor any more: stop it, as the bench does when its client leaves.
    m_linked = false;
    m_motor.disarm();
    m_sampling.cancel();
    m_profileFlood.cancel();
    m_linkFault.cancel();
    // Answers still waiting belong to the client that left and must not reach the next one. A
    // pending rename or restart is not cancelled, so it still takes place.
    m_outbox.clear();
    m_outboxTimer.cancel();
    // A half-sent image is dropped; the next client has to start the update again.
    if (m_firmware.isActive())
        m_firmware.reset();
    m_passthrough = false;
}

void BenchFirmware::receive(const QByteArray& bytes)
{
    const FrameAssembly assembly = m_assembler.add(ProtocolCodec::decodeFrame(bytes));
    for (const QString& frame : assembly.frames)
        handleFrame(frame);
}

void BenchFirmware::handleFrame(const QString& frameText)
{
    Json command;
    try {
        command = ProtocolCodec::decodeObject(frameText);
    } catch (const ProtocolFormatException&) {
        return; // not a command; the bench ignores line noise
    }
    const QString name = textOf(command, "cmd");
    std::optional<qint64> id;
    // An id that cannot be read counts as no id: the command still runs, and its acknowledgement
    // carries none.
    try {
        id = wireInt(jsonMember(command, "id"));
    } catch (const CorvaneException&) {
    }
    // A dropped command is never run. A silent one, checked in answerLost() further down, does its
    // work and only its answer is missing.
    if (m_config.faults.droppedCommands.contains(name))
        return;
    const auto handler = handlers().constFind(name);
    BenchAnswer answer = BenchAnswer::refused(QStringLiteral("Unknown command"));
    // A configured refusal comes before the handler, so the command has no effect, and it works
    // for names the table does not know.
    if (const auto refusal = m_config.faults.refusedCommands.constFind(name);
        refusal != m_config.faults.refusedCommands.constEnd()) {
        answer = BenchAnswer::refused(*refusal);
    } else if (handler != handlers().constEnd()) {
        // Reading a malformed value, for instance through wireInt(), can throw; the client then
        // gets the error's text as a refusal.
        try {
            answer = (this->**handler)(command);
        } catch (const CorvaneException& error) {
            answer = BenchAnswer::refused(error.message());
        }
    }
    // Tested after the handler has run, so a client that repeats the command meets a bench that
    // has already carried it out.
    if (answerLost(name, command))
        return;
    // The status words are taken now, after the handler, so the answer to an accepted arm already
    // shows the motor armed.
    reply(answerFrames(m_config.ackStyle, name.isEmpty() ? QStringLiteral("unknown") : name, id,
                       answer,
                       m_config.answersCarryStatusWords ? std::optional(status()) : std::nullopt));
}

// Says whether the answer is to be swallowed, and uses up one loss when it is a chunk's answer.
// Call it once per command, since a second call would count twice.
bool BenchFirmware::answerLost(const QString& command, const Json& frame)
{
    if (m_config.faults.silentCommands.contains(command))
        return true;
    if (command != QLatin1String("ota_update_data"))
        return false;
    std::optional<qint64> offset;
    try {
        offset = wireInt(jsonMember(frame, "cPos"));
    } catch (const CorvaneException&) {
    }
    // With 2 stored for offset 4096, the first two answers to that chunk are lost and the third
    // goes out. A chunk without a readable offset loses nothing.
    const auto lost = offset ? m_lostChunkAnswers.find(*offset) : m_lostChunkAnswers.end();
    if (lost == m_lostChunkAnswers.end() || *lost <= 0)
        return false;
    --*lost;
    return true;
}

qint64 BenchFirmware::answerDelayMs() const
{
    // A negative latency counts as zero. A latency of 100 with 50 late on a slow bench gives 100 +
    // 50 + 250 = 400 ms.
    return std::max<qint64>(m_config.answerLatencyMs, 0) + m_config.faults.lateAnswerMs +
           (m_config.faults.slowBench ? slowBenchExtraMs : 0);
}

void BenchFirmware::reply(const QList<Json>& frames)
{
    // Never inside the client's write: every answer leaves from a timer, in order.
    const qint64 due = m_clock.monotonicMs() + answerDelayMs();
    // All frames of one answer share a due time and leave together, in the order they were built.
    for (const Json& frame : frames)
        m_outbox.push_back({due, QByteArray::fromStdString(frame.dump())});
    // A running timer is left alone, because flushDue() sets the next one itself. If the delay has
    // been shortened meanwhile, a new answer still waits behind the older ones.
    if (!m_outboxTimer.isActive())
        m_outboxTimer = m_clock.singleShot(answerDelayMs(), [this] { flushDue(); });
}

void BenchFirmware::flushDue()
{
    const qint64 now = m_clock.monotonicMs();
    while (!m_outbox.empty() && m_outbox.front().dueMs <= now) {
        // Copied and removed before it is sent: sending may end in linkClosed(), which empties the
        // outbox.
        const QByteArray text = m_outbox.front().text;
        m_outbox.pop_front();
        transmitFrame(text);
        if (!m_linked)
            return;
    }
    // The loop stopped at a frame that is not due yet, so this wait is at least 1 ms.
    if (!m_outbox.empty())
        m_outboxTimer = m_clock.singleShot(m_outbox.front().dueMs - now, [this] { flushDue(); });
}

void BenchFirmware::transmitFrame(const QByteArray& text)
{
    m_host.transmit(m_config.faults.strayCharacters ? strayCharacters + text : text);
}

void BenchFirmware::after(qint64 ms, std::function<void()> action)
{
    // The rename and the restart after an update share this one slot, which holds a single action.
    m_pendingAction = m_clock.singleShot(ms, std::move(action));
}

void BenchFirmware::restartSampling()
{
    m_sampling.cancel();
    if (!m_linked)
        return;
    // The period is the active profile's, so whatever changes the profile or the selection must
    // call this again for it to take effect.
    const MotorProfile* active = m_profiles.active();
    qint64 period = active && active->samplingPeriod > 0 ? active->samplingPeriod
                                                         : m_config.fallbackSamplePeriodMs;
    period = m_config.faults.samplePeriodOverrideMs.value_or(period);
    // Raised to at least 1 ms before doubling: 20 becomes 40 on a slow bench, and an override of 0
    // becomes 1, or 2 when slow.
    period = std::max<qint64>(period, 1) * (m_config.faults.slowBench ? 2 : 1);
    m_sampling = m_clock.periodic(period, [this] { sendSample(); });
}

void BenchFirmware::restartProfileFlood()
{
    m_profileFlood.cancel();
    const int rate = m_config.faults.profileFloodPerSecond;
    if (!m_linked || rate <= 0)
        return;
    // Paced by the time gone rather than by ticks, so the rate holds above 1,000 a second
    // and when a tick comes late.
    const qint64 startMs = m_clock.monotonicMs();
    // The running count survives restarts of the flood, so names stay unique, while the pace is
    // measured from this starting value.
    const qint64 sentBefore = m_floodedProfiles;
    // At 3,000 a second the division gives 0, so the tick is raised to 1 ms; after 2 ms, 2 * 3,000
    // / 1,000 = 6 profiles are due and the loop sends what is missing. The loop tests the link
    // each time because a transmission can end it.
    m_profileFlood = m_clock.periodic(std::max(1, 1'000 / rate), [=, this] {
        const qint64 due = sentBefore + (m_clock.monotonicMs() - startMs) * rate / 1'000;
        while (m_linked && m_floodedProfiles < due) {
            MotorProfile profile = VirtualBenchConfig::sensibleProfile();
            profile.id = profile.name = QStringLiteral("Flood %1").arg(++m_floodedProfiles);
            transmitFrame(QByteArray::fromStdString(profileFrame(profile).dump()));
        }
    });
}

void BenchFirmware::sendSample()
{
    if (busy())
        return; // the analyzer is off: nothing to measure
    const PropulsionReadings readings = m_motor.read();
    const MotorProfile* active = m_profiles.active();
    // Limits come from the active profile, so a motor force-armed without one is not cut here.
    // They are checked against the motor's own readings; the sag and lost-telemetry faults below
    // change only what is reported.
    if (m_motor.isArmed() && active) {
        const quint32 passed =
            BenchMotor::limitsPassed(readings, m_motor.model().state().openCircuitVoltage, *active);
        if (passed) {
            // The warning outlasts the cut, so later status words still tell why the motor
            // stopped. Arming, an ESC reset or a power-up clears it.
            m_warnings |= passed;
            m_motor.disarm();
        }
    }
    // Counts across links and restarts, and not while the analyzer is off. The two "every n"
    // faults go by it: with 10, samples 10, 20 and 30 are hit.
    ++m_samplesSent;
    // Voltage, current, speed and ESC temperature come from the ESC and read zero together when
    // its telemetry fails; thrust and motor temperature are still reported.
    const bool escRead =
        !m_config.faults.escTelemetryLost && !(m_sensorErrors & AnalizerStatus::KissTelemError);
    const int failEvery = m_config.faults.failedReadingEvery;
    // The readings date from before a limit cut, but the throttle is read after it: the sample
    // that trips a limit shows the measured values beside the minimum throttle.
    TelemetryData sample{
        .voltage = escRead ? std::max(0.0, readings.voltage - m_config.faults.packSagVolts) : 0.0,
        .current = escRead ? readings.current : 0.0,
        .rpm = escRead ? readings.rpm : 0,
        .thrust = readings.thrustGrams,
        .escTemp = escRead ? readings.escTemperatureC : 0.0,
        .motorTemp = readings.motorTemperatureC,
        .targetThrottleRaw = m_motor.isArmed() ? m_motor.throttleRaw() : SetThrottleCommand::rawMin,
        .benchMillis = m_clock.monotonicMs() - m_bootMs,
        .ok = failEvery <= 0 || m_samplesSent % failEvery != 0,
    };
    Json frame = message("data");
    const Json sampleMembers = sample.toJson();
    for (const auto& [key, value] : sampleMembers.items())
        frame[key] = value;
    if (m_config.samplesCarryStatusWords) {
        const BenchStatus words = status();
        frame["mSts"] = words.manager();
        frame["aSts"] = words.analizer();
    }
    transmitFrame(QByteArray::fromStdString(frame.dump()));
    const int unknownEvery = m_config.faults.unknownMessageEvery;
    // The link is tested again because sending the sample may have closed it.
    if (m_linked && unknownEvery > 0 && m_samplesSent % unknownEvery == 0) {
        Json debug = message("heap_stats");
        debug["free"] = 81234;
        m_host.transmit(QByteArray::fromStdString(debug.dump()));
    }
}

BenchStatus BenchFirmware::status()
{
    return BenchStatus(managerWord(), analizerWord());
}

// Starts from the bits of a bench in order and adjusts them. An update and passthrough each switch
// the analyzer off, and cannot both be active, since starting either is refused during the other.
quint32 BenchFirmware::managerWord() const
{
    quint32 word = ManagerStatus::ExpectedBits;
    if (!m_linked)
        word &= ~ManagerStatus::BleClientConnected;
    if (m_firmware.isActive())
        word = (word & ~ManagerStatus::AnalizerActive) | ManagerStatus::OtaActive;
    if (m_passthrough)
        word = (word & ~ManagerStatus::AnalizerActive) | ManagerStatus::EscPassthroughActive;
    if (m_profiles.active())
        word |= ManagerStatus::CfgProfOk;
    return word;
}

quint32 BenchFirmware::analizerWord()
{
    // With the analyzer off, none of its bits hold, warnings and sensor errors included.
    if (busy())
        return 0;
    quint32 word = AnalizerStatus::TaskBits | AnalizerStatus::DshotSendOk |
                   AnalizerStatus::Hx711ReadOk | AnalizerStatus::Gy906SensorReadOk;
    if (!m_config.faults.escTelemetryLost)
        word |= AnalizerStatus::KissTelemReadOk;
    if (m_tared)
        word |= AnalizerStatus::Hx711TareOk;
    if (m_profiles.active())
        word |= AnalizerStatus::CfgProfOk;
    if (m_motor.isArmed())
        word |= AnalizerStatus::MotorArmed;
    if (m_motor.isSpinning())
        word |= AnalizerStatus::MotorSpinning;
    if (m_slotsFullRefused)
        word |= AnalizerStatus::WarnFullUsrCfgPrfls;
    word |= m_warnings;
    // Applied last so that an error bit never stands beside the read-ok bit it contradicts. After
    // a tare, a load cell error hides the tare bit too; m_tared itself is kept, so the bit returns
    // once the error is cleared.
    word = (word & ~readsLostTo(m_sensorErrors)) | m_sensorErrors;
    return word;
}

// Gives the reason that applies first, or nothing when the bench is free. Some callers test busy()
// or the armed state themselves and then dereference the result, so it must have a reason for
// every state they test.
std::optional<QString> BenchFirmware::refusalWhileArmedOrBusy() const
{
    if (m_firmware.isActive())
        return QStringLiteral("Firmware update in progress");
    if (m_passthrough)
        return QStringLiteral("ESC passthrough active");
    if (m_motor.isArmed())
        return QStringLiteral("Motor is armed");
    return std::nullopt;
}

BenchAnswer BenchFirmware::arm(const Json&)
{
    return armUnlessRefused(false);
}

BenchAnswer BenchFirmware::forceArm(const Json&)
{
    return armUnlessRefused(true);
}

BenchAnswer BenchFirmware::armUnlessRefused(bool force)
{
    // Force skips the profile and sensor checks below, but not this one.
    if (busy())
        return BenchAnswer::refused(*refusalWhileArmedOrBusy());
    const MotorProfile* active = m_profiles.active();
    if (!force && !active)
        return BenchAnswer::refused(QStringLiteral("No active profile"));
    if (!force && m_sensorErrors) {
        return BenchAnswer::refused(QStringLiteral("Sensor error: ") +
                                    AnalizerStatus::faultNames(m_sensorErrors).join(u", "));
    }
    // The warnings belong to the previous run.
    m_warnings = 0;
    m_motor.arm(active ? active->armThrottle : SetThrottleCommand::rawMin);
    // Counted from arming and not stopped by a disarm. Once raised, the error stays until a
    // power-up or setFaults() replaces the set.
    if (const std::optional<qint64> after = m_config.faults.sensorFailsAfterArmMs)
        m_sensorFailure =
            m_clock.singleShot(*after, [this] { m_sensorErrors |= AnalizerStatus::Hx711Error; });
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::disarm(const Json&)
{
    // Nothing is checked first, so a disarm is accepted in any state, even with the motor already
    // stopped.
    m_motor.disarm();
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::setThrottle(const Json& command)
{
    const std::optional<qint64> raw = wireInt(jsonMember(command, "value"));
    if (!raw)
        return BenchAnswer::refused(QStringLiteral("Missing throttle value"));
    if (!m_motor.isArmed())
        return BenchAnswer::refused(QStringLiteral("Motor is not armed"));
    // Clamped while still 64 bits wide, so a huge value becomes the maximum instead of wrapping in
    // the conversion to int; a negative one becomes 0.
    m_motor.setThrottleRaw(int(std::clamp<qint64>(*raw, 0, SetThrottleCommand::rawMax)));
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::resetEsc(const Json&)
{
    // Being armed is no ground for refusal here, as the reset itself disarms the motor.
    if (busy())
        return BenchAnswer::refused(*refusalWhileArmedOrBusy());
    m_motor.disarm();
    m_warnings = 0;
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::tareThrust(const Json&)
{
    if (busy() || (m_sensorErrors & AnalizerStatus::Hx711Error))
        return BenchAnswer::refused(QStringLiteral("Load cell not available"));
    m_motor.tare();
    // Only sets the status bit; the offset itself is the motor's affair.
    m_tared = true;
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::getStatus(const Json&)
{
    Json frame = message("status");
    const BenchStatus words = status();
    frame["mSts"] = words.manager();
    frame["aSts"] = words.analizer();
    return BenchAnswer::carrying({frame});
}

BenchAnswer BenchFirmware::getProfileList(const Json&)
{
    QList<Json> frames;
    for (const MotorProfile& profile : m_profiles.profiles())
        frames.append(profileFrame(profile));
    // With no profiles stored there are no messages, and the client gets a plain ok in every
    // style.
    return BenchAnswer::carrying(frames);
}

BenchAnswer BenchFirmware::getCurrentProfile(const Json&)
{
    Json frame = message("cur_profile");
    const MotorProfile* active = m_profiles.active();
    // No selection is told as an empty name, not as an error.
    frame["name"] = active ? toStdString(active->name) : std::string();
    return BenchAnswer::carrying({frame});
}

BenchAnswer BenchFirmware::selectProfile(const Json& command)
{
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    // The store returns the reason when it refuses and nothing when it succeeds, so the flash is
    // written only after a real change.
    if (const auto refusal = m_profiles.select(textOf(command, "name")))
        return BenchAnswer::refused(*refusal);
    keepProfiles();
    restartSampling();
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::deleteProfile(const Json& command)
{
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    if (const auto refusal = m_profiles.remove(textOf(command, "name")))
        return BenchAnswer::refused(*refusal);
    // The warning goes out once a slot is free, and stays if the store is still full.
    m_slotsFullRefused = m_slotsFullRefused && m_profiles.full();
    keepProfiles();
    // The deleted profile may have been the active one, whose period the samples followed.
    restartSampling();
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::updateProfile(const Json& command)
{
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    // What is stored is the adjusted profile, so reading it back may show another speed limit than
    // the one sent.
    if (const auto refusal = m_profiles.update(asStored(MotorProfile::fromJson(command))))
        return BenchAnswer::refused(*refusal);
    keepProfiles();
    restartSampling();
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::createProfile(const Json& command)
{
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    const MotorProfile profile = asStored(MotorProfile::fromJson(command));
    const bool wasFull = m_profiles.full();
    if (const auto refusal = m_profiles.create(profile)) {
        // A refusal raises the warning only if the store was full; one met with slots to spare
        // leaves it as it was.
        m_slotsFullRefused = m_slotsFullRefused || wasFull;
        return BenchAnswer::refused(*refusal);
    }
    keepProfiles();
    return BenchAnswer::done();
}

MotorProfile BenchFirmware::asStored(MotorProfile profile) const
{
    // With a ceiling of 20,000, a limit of 30,000 is stored as 20,000 and one of 15,000 is kept.
    if (const std::optional<int> ceiling = m_config.faults.rpmLimitCeiling)
        profile.maxRpm = std::min(profile.maxRpm, *ceiling);
    return profile;
}

BenchAnswer BenchFirmware::getVersion(const Json&)
{
    Json frame = message("version");
    frame["firmware"] = toStdString(m_version);
    return BenchAnswer::carrying({frame});
}

BenchAnswer BenchFirmware::setDeviceId(const Json& command)
{
    const std::optional<qint64> number = wireInt(jsonMember(command, "value"));
    if (!number || *number < SetDeviceIdCommand::minId || *number > SetDeviceIdCommand::maxId)
        return BenchAnswer::refused(QStringLiteral("Device id must be 0-255"));
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    // The new name is taken at the restart the answer announces.
    after(answerDelayMs() + restartPauseMs, [this, value = int(*number)] {
        // The number is set first because the advertised name is then asked of the same config,
        // and the link ends before the bench appears under the new name.
        m_config.deviceNumber = value;
        m_host.endLink();
        m_host.advertiseAs(m_config.advertisedName());
    });
    // Received rather than ok, since the change is still to come.
    return BenchAnswer::received();
}

BenchAnswer BenchFirmware::otaStart(const Json& command)
{
    // A running update is not refused here; a second start is left to the receiver to judge, as is
    // a missing size, passed on as 0.
    if (m_passthrough || m_motor.isArmed())
        return BenchAnswer::refused(*refusalWhileArmedOrBusy());
    const std::optional<qint64> total = wireInt(jsonMember(command, "totalSize"));
    if (const auto refusal = m_firmware.start(total.value_or(0)))
        return BenchAnswer::refused(*refusal);
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::otaData(const Json& command)
{
    const std::optional<qint64> offset = wireInt(jsonMember(command, "cPos"));
    const std::optional<qint64> size = wireInt(jsonMember(command, "cSize"));
    if (!offset || !size)
        return BenchAnswer::refused(QStringLiteral("Chunk without position or size"));
    // Refused before the receiver sees the chunk, so nothing of it is stored, and sending it again
    // fails the same way while the fault is set.
    if (offset == m_config.faults.refusedChunkAt)
        return BenchAnswer::refused(QStringLiteral("Flash write failed at %1").arg(*offset));
    if (const auto refusal = m_firmware.take(*offset, *size, textOf(command, "cData")))
        return BenchAnswer::refused(*refusal);
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::otaFinish(const Json& command)
{
    // Only a JSON true aborts; a missing key, 1 or "true" asks for a normal finish.
    const bool abort = jsonMember(command, "abort") == Json(true);
    // Aborting when nothing runs succeeds, so a client may abort without knowing the state.
    if (!m_firmware.isActive())
        return abort ? BenchAnswer::done()
                     : BenchAnswer::refused(QStringLiteral("No firmware update in progress"));
    if (abort) {
        m_firmware.reset();
        return BenchAnswer::done();
    }
    if (!m_firmware.isComplete()) {
        // The text is built before the reset, which discards the received bytes it reports.
        const QString why =
            QStringLiteral("Image incomplete: %1 bytes received").arg(m_firmware.received());
        m_firmware.reset();
        return BenchAnswer::refused(why);
    }
    // The answer goes out first; then the bench writes the image and restarts on it.
    m_flashedImage = m_firmware.image();
    after(answerDelayMs() + restartPauseMs, [this] {
        m_version = nextVersion(m_version);
        m_host.endLink();
        powerUp();
    });
    return BenchAnswer::received();
}

BenchAnswer BenchFirmware::passthroughStart(const Json&)
{
    if (const auto refusal = refusalWhileArmedOrBusy())
        return BenchAnswer::refused(*refusal);
    m_passthrough = true;
    return BenchAnswer::done();
}

BenchAnswer BenchFirmware::passthroughFinish(const Json&)
{
    // Accepted even when passthrough was not active, so it can be repeated without an error.
    m_passthrough = false;
    return BenchAnswer::done();
}

} // namespace corvane
