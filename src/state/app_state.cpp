/*
 * Joins what the bench sends to what the operator asks of it. Device signals land in onSample(),
 * onAck() and onDeviceChanged(), which move the armed flag, throttle, limit warnings and recorder;
 * operations go the other way as coroutines that send a command and settle the state afterwards.
 * Changes end in notify(), which compares a fresh snapshot with the last one announced and emits
 * signals for the parts that moved. A coroutine that holds a QPointer to the state does so because
 * the object may be destroyed while it waits. dispose() cuts the subscriptions and must run before
 * the device goes.
 */
#include "app_state.h"

#include "device/device_client.h"
#include "disarm_unconfirmed_exception.h"
#include "domain/format_fixed.h"
#include "domain/run_limits.h"
#include "platform/clock.h"
#include "protocol/analizer_status.h"
#include "protocol/device_command.h"
#include "protocol/device_message.h"
#include "protocol/limit_cut_code.h"
#include "protocol/manager_status.h"
#include "report_store.h"
#include "transport/completion.h"
#include "virtual_bench_choice.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <QPointer>

namespace corvane {

namespace {

// Runs a command whose failure the device has already logged and the caller need not see.
QCoro::Task<void> quietly(QCoro::Task<std::optional<AckMessage>> command)
{
    // With the exception ended here, own() sees a normal finish and does not log the same failure
    // a second time.
    try {
        co_await command;
    } catch (const std::exception&) {
    }
}

} // namespace

AppState::AppState(DeviceClient& device, ReportStore& store, ArchiveKeeper& archive,
                   Preferences& preferences, Clock& clock, ReportsReading reading, QObject* parent)
    : QObject(parent), m_device(device), m_clock(clock), m_ota(device, clock),
      m_profiles(device, preferences, [this] { notify(); }), m_lowVoltage(preferences),
      m_reports(store, reportEvents(),
                reading == ReportsReading::atOnce ? WorkQueue::Where::atOnce
                                                  : WorkQueue::Where::onItsThread),
      m_archived(m_reports, archive),
      m_recorder(m_reports, clock,
                 RunRecorderHooks{
                     [this](double percent) { return setProgramThrottle(percent); },
                     [this](RunEnd end, const std::optional<RunEndReason>& reason) {
                         // Does nothing unless a KV start took the propeller off. How the motor is
                         // put down then depends on the reason the run ended.
                         putPropellerBack();
                         putMotorDownAfterProgram(end, reason);
                     },
                     [this](const QString& line) { addLogLine(LogLevel::error, line); },
                     [this](const QString& line) { addLogLine(LogLevel::warning, line); },
                     [this](const QString& line) { addLogLine(LogLevel::info, line); },
                     [this] { notify(); },
                     [this](const ReportSave& save) {
                         if (!m_disposed)
                             emit runSaved(save);
                     },
                 }),
      m_liveFeed(clock), m_conditionsMemory(preferences),
      m_testConditions(m_conditionsMemory.recalled()), m_loadCellMemory(preferences)
{
    // Must come before concerns(): the program stage in that snapshot depends on m_procedureReady
    // through blockFacts().
    m_procedureReady = m_settings.procedureReady();
    m_announced = concerns();
    subscribe();
    // Restored after the baseline snapshot was taken, so cached profiles count as a change at the
    // next announcement.
    m_profiles.restoreCached();
    loadReports(reading);
}

AppState::~AppState()
{
    dispose();
    // Joinable only when the reports were read on the thread. Destroying a std::thread that is
    // still joinable would terminate the program.
    if (m_reportsReader.joinable())
        m_reportsReader.join();
}

void AppState::subscribe()
{
    // The connections are kept so that dispose() can end them by hand, before this object is
    // destroyed.
    m_subscriptions = {
        connect(&m_device, &DeviceClient::telemetryReceived, this, &AppState::onSample),
        connect(&m_device, &DeviceClient::logged, this, &AppState::onLog),
        connect(&m_device, &DeviceClient::profilesChanged, this,
                [this](const QList<MotorProfile>& profiles) { m_profiles.takeList(profiles); }),
        connect(&m_device, &DeviceClient::answerRead, this, &AppState::onAck),
        connect(&m_device, &DeviceClient::analysisDone, this,
                [this](const AnalysisDoneMessage& done) { m_recorder.onAnalysisDone(done); }),
        connect(&m_device, &DeviceClient::currentProfileReported, this,
                [this](const QString& name) { m_profiles.takeActiveName(name); }),
        connect(&m_device, &DeviceClient::changed, this, &AppState::onDeviceChanged),
        connect(&m_ota, &FirmwareUpdate::changed, this, &AppState::onOtaChanged),
        connect(&m_lowVoltage, &LowVoltageSetting::changed, this, [this] { notify(); }),
    };
}

ReportListEvents AppState::reportEvents()
{
    // The list's changes stop reaching the views once the state is disposed, though the list
    // itself may live on until the destructor.
    return ReportListEvents{
        [this](int first, int count) {
            if (!m_disposed)
                emit reportsInserted(first, count);
        },
        [this](int first, int count) {
            if (!m_disposed)
                emit reportsRemoved(first, count);
        },
        [this] {
            if (!m_disposed)
                emit reportsReset();
        },
    };
}

void AppState::loadReports(ReportsReading reading)
{
    // Recovery runs here, before anything can record: it takes every journal in the folder
    // for one a crash left behind, and a live run's journal must never be among them.
    if (reading == ReportsReading::atOnce) {
        if (m_reports.load())
            notify();
        return;
    }
    // The folder is listed on this thread; only the summarising of its files moves to the reader,
    // which works on its own copy of the listing.
    const ReportStore::Listing listing = m_reports.beginLoad();
    m_reportsReader = std::thread([this, listing] {
        // Held by a shared_ptr so the lambda that carries it can be copied cheaply; the outcomes
        // are moved out once, on the state's thread.
        auto outcomes = std::make_shared<std::vector<ReportFileReader::SummaryOutcome>>(
            ReportFileReader::summariseAll(listing.paths()));
        // Delivered on the state's thread, or dropped with the state: the destructor joins
        // this thread first, so the state is alive while the call is posted.
        QMetaObject::invokeMethod(
            this,
            [this, listing, outcomes] { finishReadingReports(listing, std::move(*outcomes)); },
            Qt::QueuedConnection);
    });
}

void AppState::finishReadingReports(const ReportStore::Listing& listing,
                                    std::vector<ReportFileReader::SummaryOutcome> outcomes)
{
    // Set before finishLoad(), so a slot called during the load already finds the reading over.
    m_reportsRead = true;
    if (m_disposed)
        return;
    // Said even when the folder added nothing, so a view waiting for the list stops waiting.
    if (!m_reports.finishLoad(listing, std::move(outcomes)))
        emit reportsReset();
    // Runs a sync that was put off during the reading. The exchange clears the request, and the
    // result is not needed because notify() follows anyway.
    if (std::exchange(m_syncAfterReading, false))
        m_reports.syncWithFolder();
    notify();
}

void AppState::syncReportsWithFolder()
{
    if (m_disposed)
        return;
    // A folder sync compares against the list, which is not filled yet. However many syncs are
    // asked for meanwhile, finishReadingReports() runs one.
    if (reportsLoading()) {
        m_syncAfterReading = true;
        return;
    }
    if (m_reports.syncWithFolder())
        notify();
}

// The usual end of a state change. The narrower signals go out only for what moved, then changed()
// goes out even when nothing did, for listeners that follow everything.
void AppState::notify()
{
    if (m_disposed)
        return;
    announceConcerns();
    emit changed();
}

// Copies by value what the narrower signals stand for, so two moments can be compared part by
// part. A new piece of state that is left out of here moves without its own signal.
StateConcerns AppState::concerns() const
{
    StateConcerns now;
    now.session = SessionConcern{
        m_device.isConnected(),     m_device.connectionStatus(),
        m_device.statusDetail(),    m_device.deviceName(),
        m_device.firmwareVersion(), m_device.rssi(),
        m_device.recentDevices(),   m_disconnecting,
    };
    now.armed = m_armed;
    now.throttlePercent = m_throttlePercent;
    now.benchStatus = BenchStatusConcern{m_device.benchStatus(), m_device.statusSeen(),
                                         benchFaulted(), m_loadCellTared};
    now.limit = LimitConcern{m_limitWarning, m_limitCut, m_packMonitor.isLow()};
    now.passthrough = escPassthrough();
    now.profiles = m_profiles.profiles();
    now.activeProfile = activeProfile();
    now.run = RunConcern{
        m_recorder.recording(),  m_recorder.analyzing(),
        m_recorder.paused(),     programStage(),
        m_recorder.currentRun(), m_recorder.taskRun(),
        m_recorder.taskStatus(), m_recorder.limitStop(),
        m_recorder.endReason(),  m_recorder.recordingFault(),
        m_recorder.taskSave(),   m_testName,
        m_manualTestName,        m_testConditions,
        m_manualRecording,
    };
    now.silence = SilenceConcern{benchUnresponsive(), shouldAskAboutSilence()};
    return now;
}

void AppState::announceConcerns()
{
    const StateConcerns now = concerns();
    // The baseline is replaced before any signal goes out. A slot that changes the state and so
    // re-enters notify() is then compared with this snapshot, and the same change is not announced
    // twice.
    const StateConcerns was = std::exchange(m_announced, now);
    if (now.session != was.session)
        emit sessionChanged();
    if (now.armed != was.armed)
        emit armedChanged();
    if (now.throttlePercent != was.throttlePercent)
        emit throttleChanged();
    if (now.benchStatus != was.benchStatus)
        emit benchStatusChanged();
    if (now.limit != was.limit)
        emit limitChanged();
    if (now.passthrough != was.passthrough)
        emit passthroughChanged();
    if (now.profiles != was.profiles)
        emit profilesChanged();
    if (now.activeProfile != was.activeProfile)
        emit activeProfileChanged();
    if (now.run != was.run)
        emit runChanged();
    if (now.silence != was.silence)
        emit silenceChanged();
    // Asked once the change that raised it has been handled, and only if it still holds.
    if (now.silence.ask && !was.silence.ask && m_questions && !m_askingAboutSilence)
        m_silenceAsk = m_clock.singleShot(0, [this] {
            if (shouldAskAboutSilence() && m_questions && !m_askingAboutSilence)
                own(askAboutSilence(), QStringLiteral("Asking about the silent bench"));
        });
}

// The arguments are the mode, parameters and issues as they were before the caller's change; the
// present ones are read here. If all three are equal, programSettingsChanged() is not emitted, but
// notify() still runs.
void AppState::announceProgramSettings(AnalyzeMode mode, const ParamValues& params,
                                       const std::vector<ProcedureIssue>& issues)
{
    const std::vector<ProcedureIssue> nowIssues = procedureIssues();
    // Refreshed before notify(), because blockFacts() reads it while the snapshot is made and the
    // program stage follows from it.
    m_procedureReady = nowIssues.empty();
    const bool moved =
        mode != m_settings.mode() || params != procedureParams() || issues != nowIssues;
    if (moved && !m_disposed)
        emit programSettingsChanged();
    notify();
}

// --- what the bench sends

void AppState::onSample(const TelemetryData& sample)
{
    // Recorded before its status words are followed: the sample that shows the bench's cut
    // or fault belongs to the run it ends.
    m_lastSample = sample;
    // The throttle stored is the one in force when the sample arrived. followBenchArmedState() may
    // set it to 0 further down, so at 60 % a sample that shows the bench's cut is still kept with
    // 60.
    m_history.add(sample, m_throttlePercent);
    m_liveFeed.push(m_history.samples().back());
    m_recorder.record(sample, m_throttlePercent);
    // Needs m_lastSample to be this sample already, since setArmed() describes a cut from it. The
    // armed state comes before the fault, so a bench that shows both at once is first taken as
    // disarmed.
    followBenchArmedState();
    followBenchFault();
    // A warning holds for one sample: each new one either renews or clears it, and a motor that is
    // not armed has none.
    m_limitWarning =
        m_armed ? RunLimits::of(activeProfile()).passedBy(sample) : std::optional<LimitCode>();
    // Before the program's check, which may end the run: a pack that a program is cut for
    // is the program's to report, not direct control's.
    followPackVoltage(sample);
    m_recorder.checkLimits(sample);
    notify();
}

void AppState::followPackVoltage(const TelemetryData& sample)
{
    // The floor is worked out anew for each sample, so a changed setting or profile applies from
    // the next one. Monotonic time keeps a change of the wall clock from stretching or cutting the
    // wait.
    const bool turnedLow = m_packMonitor.take(sample, m_lowVoltage.cut().packFloor(activeProfile()),
                                              m_clock.monotonicMs());
    // A program's runner cuts and says so itself; outside one, the log keeps the warning.
    if (turnedLow && !m_recorder.analyzing())
        addLogLine(LogLevel::warning,
                   QStringLiteral("The pack has stayed below the low-voltage cut (%1 V) for a "
                                  "second. Nothing has been stopped: put the motor down and "
                                  "charge the pack.")
                       .arg(formatFixed(*m_packMonitor.floorVolts(), 2)));
}

void AppState::onLog(const LogEntry& entry)
{
    // Room is made and announced before the new entry goes in, so a view that mirrors the log sees
    // the removal and the addition in the order they happened.
    const std::optional<int> dropped = m_logs.makeRoomFor(entry.level);
    if (dropped && !m_disposed)
        emit logDropped(*dropped);
    m_logs.append(entry);
    if (!m_disposed)
        emit logAppended(1);
    notify();
}

void AppState::addLogLine(LogLevel level, const QString& message)
{
    onLog(LogEntry{level, message, m_clock.now()});
}

void AppState::onAck(const AckMessage& answer)
{
    // A receipt does not tell how the command ended, so it moves nothing here.
    if (answer.result == AckResult::received)
        return;
    if (answer.result == AckResult::error) {
        // A refused arm or disarm returns before the target is looked at: the armed flag stays as
        // it was.
        m_lastRefusal = answer;
        if (!m_disposed)
            emit refusalChanged();
        notify();
        return;
    }
    // Stays empty for answers to other commands. The names come from the command objects
    // themselves, and both arm names are needed, as a forced arm goes out as "force_arm".
    std::optional<bool> target;
    if (answer.command == ArmCommand(false).wireName() ||
        answer.command == ArmCommand(true).wireName())
        target = true;
    else if (answer.command == DisarmCommand().wireName())
        target = false;
    // The answer decides only when the bench's own armed bit cannot: no word seen yet, the
    // analyzer stopped for an update or the ESC bridge, or an analyzer that reports nothing.
    const BenchStatus& status = m_device.benchStatus();
    const bool benchCannotTell = !m_device.statusSeen() ||
                                 status.managerHas(ManagerStatus::BusyBits) ||
                                 status.analizer() == 0;
    if (target && benchCannotTell)
        setArmed(*target);
    notify();
}

void AppState::onDeviceChanged()
{
    const bool connected = m_device.isConnected();
    if (connected) {
        followBenchArmedState();
        followBenchFault();
    }
    // An acknowledged silence lasts only as long as that silence. Once the bench answers and the
    // count falls below the limit, the next silence may ask again.
    if (m_device.unansweredCount() < SilenceCounter::unansweredLimit)
        m_silenceAcknowledged = false;
    // The device signals changes of many kinds, so gaining or losing the link is found by
    // comparing with m_wasConnected.
    if (m_wasConnected && !connected) {
        m_history.clear();
        m_liveFeed.clear();
        // The pack is watched afresh on the next link: it may be another pack by then.
        m_packMonitor = PackVoltageMonitor();
        onLinkLost();
    }
    // Without this the flag would outlive the link, and escPassthrough() would still be true after
    // a reconnect.
    if (!connected)
        m_escPassthroughActive = false;
    if (!m_wasConnected && connected) {
        // A tare counts for one connection only; after a reconnect, startAnalysis() warns again
        // until the load cell is tared.
        m_loadCellTared = false;
        own(m_profiles.loadProfiles(), QStringLiteral("Reading the profile list"));
        own(quietly(m_device.send(GetCurrentProfileCommand())),
            QStringLiteral("Asking for the active profile"));
    }
    // Written only after both comparisons above, which need the value from the previous call.
    m_wasConnected = connected;
    notify();
}

void AppState::onOtaChanged()
{
    if (!m_disposed)
        emit firmwareUploadChanged();
    // Progress goes out through the signal above. The full snapshot is made only when busy turns
    // on or off, which is what blockFacts() needs to know.
    if (m_ota.isBusy() == m_otaBusy)
        return;
    m_otaBusy = m_ota.isBusy();
    notify();
}

void AppState::onLinkLost()
{
    // A program that lost its bench runs blind: it stops, and what it measured is kept. A
    // manual session is the operator's to end.
    m_recorder.stopForLostLink();
}

void AppState::followBenchFault()
{
    // Samples keep arriving with the fault set; once the program has stopped this check also keeps
    // the line below from being logged again.
    if (!m_recorder.analyzing() || !m_device.benchFaulted())
        return;
    addLogLine(LogLevel::warning,
               QStringLiteral("The bench reports a fault while a program runs: the program "
                              "stops, its samples are kept, and the motor is put down."));
    // The end of the run comes back through the recorder's hook to putMotorDownAfterProgram(),
    // which sends the commands that the line above promises.
    m_recorder.stopForBenchFault();
}

void AppState::followBenchArmedState()
{
    // When the device has no armed state to report, m_armed keeps its value and onAck() may settle
    // it from an answer instead.
    if (m_device.reportsArmedState())
        setArmed(m_device.benchStatus().analizerHas(AnalizerStatus::MotorArmed));
}

// Does not announce the change itself: the handlers that lead here end in notify().
void AppState::setArmed(bool value)
{
    // The same status arrives over and over. Acting on a change alone keeps a repeated "disarmed"
    // from ending a run twice or replacing the recorded cut.
    if (value == m_armed)
        return;
    m_armed = value;
    if (value) {
        m_limitCut = 0;
        m_limitCutLimit.reset();
        return;
    }
    // m_limitCut keeps all the limit warning bits of the word, while cutAt names just one of them
    // by priority.
    m_limitCut = m_device.benchStatus().analizer() & AnalizerStatus::LimitWarningBits;
    const std::optional<LimitCode> cutAt = limitCodeOfBenchCut(m_limitCut);
    const RunLimits limits =
        RunLimits::of(activeProfile()).withPackFloor(m_lowVoltage.cut().packFloor(activeProfile()));
    // Stays empty when no bit matches a limit code. The run is still reported as cut by the bench
    // below, since that depends on m_limitCut alone.
    m_limitCutLimit =
        cutAt ? std::optional(RunEndLimit::at(*cutAt, limits, m_lastSample, 0)) : std::nullopt;
    // Zero, not the arm throttle, which is the lowest value takeThrottle() gives a motor that is
    // meant to turn.
    m_throttlePercent = 0;
    m_limitWarning.reset();
    // The bench's warning bits say it put the motor down at a limit of its own.
    if (m_limitCut != 0)
        m_recorder.cutByBench(m_limitCutLimit);
    else
        m_recorder.disarmedByBench();
}

// Called from the recorder's end hook. When the bench's own disarm ended the run, m_armed is
// already false, because setArmed() clears it before telling the recorder, and nothing is sent.
void AppState::putMotorDownAfterProgram(RunEnd, const std::optional<RunEndReason>& reason)
{
    if (!m_device.isConnected() || !m_armed)
        return;
    // A bench that refused the program's throttle cannot be trusted to take the idle
    // command either: the motor is disarmed instead of being left at a speed nobody sets.
    if (reason == RunEndReason::benchRefusedThrottle)
        own(disarm(), QStringLiteral("Disarming after the bench refused the throttle"));
    else if (reason == RunEndReason::benchFault)
        own(idleThenDisarm(), QStringLiteral("Putting the motor down after the bench's fault"));
    else
        own(setThrottle(0), QStringLiteral("Idling the motor after the program"));
}

QCoro::Task<void> AppState::idleThenDisarm()
{
    // The idle command is awaited before the disarm is sent, so the motor is slowed first.
    const QPointer<AppState> self(this);
    try {
        co_await setThrottle(0);
    } catch (const std::exception&) {
        // The disarm goes out whatever the bench made of the idle command.
    }
    // The state may have gone or the link dropped during the wait, and then there is nothing left
    // to disarm through.
    if (self && m_device.isConnected())
        co_await disarm();
}

// --- operations on the bench

int AppState::currentThrottleRaw() const
{
    return SetThrottleCommand::rawFromPercent(m_throttlePercent);
}

bool AppState::escPassthrough() const
{
    // Either sign is enough: a start command that went through, or the device's own report.
    return m_escPassthroughActive || m_device.escPassthrough();
}

bool AppState::benchUnresponsive() const
{
    // The link is part of the test, so a count left from a dropped session does not read as
    // silence.
    return m_device.isConnected() && m_device.unansweredCount() >= SilenceCounter::unansweredLimit;
}

const BenchStatus& AppState::benchStatus() const
{
    return m_device.benchStatus();
}

bool AppState::statusSeen() const
{
    return m_device.statusSeen();
}

bool AppState::benchFaulted() const
{
    return m_device.benchFaulted();
}

// Gathers the facts that decide whether the bench may be used. Issues come from the stored
// m_procedureReady rather than a new check, because this runs for each snapshot.
BenchBlockFacts AppState::blockFacts() const
{
    return BenchBlockFacts{
        .connected = m_device.isConnected(),
        .firmwareUploadBusy = m_otaBusy,
        .escPassthrough = escPassthrough(),
        .benchFaulted = benchFaulted(),
        .recording = m_recorder.recording() || m_recorder.analyzing(),
        .armed = m_armed,
        .profileActive = activeProfile().has_value(),
        .programHasIssues = !m_procedureReady,
    };
}

std::optional<BenchBlock> AppState::blockerOf(BenchUse use) const
{
    return benchBlockOf(blockFacts(), use);
}

std::optional<BenchWork> AppState::benchWork() const
{
    return benchWorkOf(BenchWorkFacts{m_armed, m_recorder.analyzing(), m_recorder.recording()});
}

ManualStage AppState::manualStage() const
{
    return manualStageOf(ManualStageFacts{m_armed, blockerOf(BenchUse::motor)});
}

QCoro::Task<void> AppState::arm(bool force)
{
    co_await tryArm(force);
}

// False means the operator declined or the state is gone; a failed send is thrown. True means only
// that the command went through, not that the motor is armed, which armReported() waits for.
QCoro::Task<bool> AppState::tryArm(bool force)
{
    const QPointer<AppState> self(this);
    if (!co_await forcedArmAgreed(force) || !self)
        co_return false;
    co_await m_device.sendOrThrow(ArmCommand(force));
    co_return true;
}

QCoro::Task<bool> AppState::forcedArmAgreed(bool force)
{
    // With no one set to answer questions, a forced arm counts as agreed.
    if (!force || !m_questions)
        co_return true;
    co_return co_await m_questions->confirmForceArm();
}

QCoro::Task<ArmOutcome> AppState::armConfirmed(bool force)
{
    // An armed motor needs neither the question nor another command.
    if (m_armed)
        co_return ArmOutcome::armed;
    const QPointer<AppState> self(this);
    if (!co_await tryArm(force))
        co_return ArmOutcome::declined;
    if (!self)
        co_return ArmOutcome::unconfirmed;
    co_return co_await armReported();
}

QCoro::Task<ArmOutcome> AppState::armReported()
{
    const QPointer<AppState> self(this);
    if (co_await armedWithin(armConfirmMs))
        co_return ArmOutcome::armed;
    if (!self || m_disposed)
        co_return ArmOutcome::unconfirmed;
    addLogLine(LogLevel::warning,
               QStringLiteral("The bench did not report the motor armed within %1 s of the arm "
                              "command; a disarm follows in case it arms late.")
                   .arg(armConfirmMs / 1000));
    // Handed to own() rather than awaited, so the caller learns at once that the arm was not
    // confirmed.
    if (m_device.isConnected())
        own(disarm(), QStringLiteral("Disarming after an arm the bench did not confirm"));
    co_return ArmOutcome::unconfirmed;
}

QCoro::Task<ArmOutcome> AppState::armAndStartProgram(bool force)
{
    const QPointer<AppState> self(this);
    // A KV run measures the free motor, and a forced arm is put to the operator: both before
    // anything changes, so a "no" leaves the last run's outcome and the bench's refusal as they
    // were.
    const bool measuresKv = mode() == AnalyzeMode::kv;
    if (measuresKv && (!co_await propellerOffAgreed() || !self))
        co_return ArmOutcome::declined;
    const bool arming = !m_armed;
    // When the motor is armed already, the forced-arm question and the arm command are both
    // skipped and the program starts directly.
    if (arming && (!co_await forcedArmAgreed(force) || !self))
        co_return ArmOutcome::declined;
    clearRefusal();
    dismissRunTask();
    ArmOutcome outcome = ArmOutcome::armed;
    if (arming) {
        // Sent directly instead of through tryArm(), which would put the forced-arm question a
        // second time.
        co_await m_device.sendOrThrow(ArmCommand(force));
        if (!self)
            co_return ArmOutcome::unconfirmed;
        outcome = co_await armReported();
    }
    // Another program may have started during the wait. The outcome is still returned as armed,
    // but no second run is started over it.
    if (!self || outcome != ArmOutcome::armed || m_recorder.analyzing())
        co_return outcome;
    // Done only after the arm was confirmed, so a declined or unconfirmed start leaves the
    // propeller on. The flag tells putPropellerBack() that this run took it off.
    if (measuresKv && m_virtualBench && m_virtualBench->canMoveThePropeller()) {
        m_virtualBench->setPropellerMounted(false);
        m_propellerTakenOff = true;
    }
    startCurrentProcedure();
    co_return outcome;
}

QCoro::Task<bool> AppState::armedWithin(qint64 ms)
{
    if (m_armed)
        co_return true;
    // The slots and the deadline hold copies that share one result; whichever resolves it ends the
    // wait.
    const Completion<bool> done;
    // Checks the state instead of trusting the signal, as armedChanged() also follows a disarm. A
    // lost link ends the wait early, since no arm can be reported any more.
    const auto recheck = [this, done] {
        if (m_armed)
            done.resolve(true);
        else if (!m_device.isConnected())
            done.resolve(false);
    };
    done.watch(connect(this, &AppState::armedChanged, this, recheck));
    done.watch(connect(this, &AppState::sessionChanged, this, recheck));
    // Captures nothing of the state, so it can still end the wait when the state and its
    // connections are gone.
    const Timer deadline = m_clock.singleShot(ms, [done] { done.resolve(false); });
    co_return co_await done;
}

// Returns normally when the bench answered, or when it did not but the motor no longer reads armed
// or the link is down. In the remaining case it throws.
QCoro::Task<void> AppState::disarm()
{
    const QPointer<AppState> self(this);
    const std::optional<AckMessage> answer = co_await m_device.sendOrThrow(DisarmCommand());
    if (!self)
        co_return;
    // Unanswered and not carried out: the motor turns on, whatever was asked.
    if (!answer && m_armed && m_device.isConnected()) {
        addLogLine(LogLevel::warning, QStringLiteral("The bench did not confirm the disarm: the "
                                                     "motor still reads armed."));
        // Thrown before the throttle is zeroed and the manual session ended, so the state goes on
        // showing a motor that may be turning and its samples are still recorded.
        throw DisarmUnconfirmedException();
    }
    m_throttlePercent = 0;
    if (m_recorder.manualSessionRecording())
        m_recorder.endManualSession();
    notify();
}

// The throttle is taken into the state before the command is awaited: views show the wanted value
// at once, and it stays if the send fails.
QCoro::Task<void> AppState::setThrottle(double percent)
{
    const SetThrottleCommand command = takeThrottle(percent);
    co_await m_device.sendOrThrow(command);
}

QCoro::Task<void> AppState::setProgramThrottle(double percent)
{
    const SetThrottleCommand command = takeThrottle(percent);
    co_await m_device.sendOrThrow(command);
}

// Brings the wish into the range from the arm throttle to 100 and picks the kind of command. With
// an arm throttle of 5, a wish of 0 becomes 5 and goes out as idle, 40 stays 40, and 120 becomes
// 100.
SetThrottleCommand AppState::takeThrottle(double percent)
{
    const double floor = armThrottlePercent();
    // std::clamp would hand a NaN straight back, as its comparisons are all false, so NaN is
    // turned into the lowest throttle first.
    const double wanted = std::isnan(percent) ? floor : percent;
    m_throttlePercent = std::clamp(wanted, floor, 100.0);
    notify();
    const int raw = SetThrottleCommand::rawFromPercent(m_throttlePercent);
    // Back at the arm throttle the motor idles: that command goes ahead as a disarm does.
    return m_throttlePercent <= floor ? SetThrottleCommand::idle(raw) : SetThrottleCommand(raw);
}

QCoro::Task<void> AppState::tareThrust()
{
    const QPointer<AppState> self(this);
    co_await m_device.sendOrThrow(TareThrustCommand());
    // A tare answered after the link has gone must not count for the next connection.
    if (!self || !m_device.isConnected())
        co_return;
    m_loadCellTared = true;
    notify();
}

QCoro::Task<void> AppState::resetEsc()
{
    co_await m_device.sendOrThrow(ResetEscCommand());
}

QCoro::Task<void> AppState::startEscPassthrough()
{
    // A refused or failed start throws here, so the flag below is set only after the command went
    // through.
    co_await m_device.sendOrThrow(EscPassthroughStartCommand());
    m_escPassthroughActive = true;
    notify();
}

QCoro::Task<void> AppState::stopEscPassthrough()
{
    // The flag is cleared whether or not the bench takes the command, and the failure is passed on
    // afterwards. If the device still reports the bridge, escPassthrough() stays true.
    std::exception_ptr failure;
    try {
        co_await m_device.sendOrThrow(EscPassthroughFinishCommand());
    } catch (...) {
        failure = std::current_exception();
    }
    m_escPassthroughActive = false;
    notify();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> AppState::loadProfiles()
{
    co_await m_profiles.loadProfiles();
}

// Taken by value, because the coroutine may resume long after the caller's object has gone.
QCoro::Task<void> AppState::setActiveProfile(MotorProfile profile)
{
    co_await m_profiles.setActiveProfile(std::move(profile));
}

QCoro::Task<void> AppState::saveProfile(MotorProfile profile, std::optional<QString> previousName)
{
    co_await m_profiles.saveProfile(std::move(profile), std::move(previousName));
}

QCoro::Task<void> AppState::removeProfile(MotorProfile profile)
{
    co_await m_profiles.removeProfile(std::move(profile));
}

void AppState::clearLimitCut()
{
    if (m_limitCut == 0)
        return;
    m_limitCut = 0;
    m_limitCutLimit.reset();
    notify();
}

void AppState::clearRefusal()
{
    if (!m_lastRefusal)
        return;
    // The refusal is not part of the snapshot in concerns(), so it needs its own signal.
    m_lastRefusal.reset();
    if (!m_disposed)
        emit refusalChanged();
    notify();
}

void AppState::clearLogs()
{
    if (m_logs.clear() && !m_disposed)
        emit logCleared();
    notify();
}

void AppState::acknowledgeSilence()
{
    // Holds off the question until onDeviceChanged() sees the bench answering again.
    if (m_silenceAcknowledged)
        return;
    m_silenceAcknowledged = true;
    notify();
}

// --- program settings

void AppState::setMode(AnalyzeMode mode)
{
    // The old values are copied before the change, as the comparison in announceProgramSettings()
    // needs both sides.
    const AnalyzeMode was = m_settings.mode();
    const ParamValues params = procedureParams();
    const std::vector<ProcedureIssue> issues = procedureIssues();
    if (m_settings.setMode(mode))
        announceProgramSettings(was, params, issues);
}

void AppState::setParam(const QString& key, WireNumber value)
{
    const ParamValues params = procedureParams();
    const std::vector<ProcedureIssue> issues = procedureIssues();
    m_settings.setParam(key, value);
    // A parameter cannot change the mode, so the current mode stands for the old one and the
    // comparison rests on parameters and issues.
    announceProgramSettings(mode(), params, issues);
}

void AppState::rejectParam(const QString& key)
{
    const ParamValues params = procedureParams();
    const std::vector<ProcedureIssue> issues = procedureIssues();
    if (m_settings.rejectParam(key))
        announceProgramSettings(mode(), params, issues);
}

void AppState::resetProcedureParams()
{
    const ParamValues params = procedureParams();
    const std::vector<ProcedureIssue> issues = procedureIssues();
    m_settings.resetProcedureParams();
    announceProgramSettings(mode(), params, issues);
}

// --- recording

void AppState::setTestName(const QString& name)
{
    // Compared after trimming, so a space typed at the end does not announce a change.
    const QString trimmed = name.trimmed();
    if (trimmed == m_testName)
        return;
    m_testName = trimmed;
    notify();
}

void AppState::setManualTestName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == m_manualTestName)
        return;
    m_manualTestName = trimmed;
    notify();
}

void AppState::setTestConditions(const TestConditions& conditions, ConditionsKept kept)
{
    if (conditions == m_testConditions)
        return;
    m_testConditions = conditions;
    // Other changes hold for this session only and leave the stored conditions alone.
    if (kept == ConditionsKept::remembered)
        m_conditionsMemory.remember(conditions);
    notify();
}

void AppState::setManualRecording(bool on)
{
    if (on == m_manualRecording)
        return;
    m_manualRecording = on;
    notify();
}

void AppState::startManualRun()
{
    if (m_manualRecording)
        startAnalysis(AnalyzeMode::manual);
}

void AppState::startCurrentProcedure()
{
    // The run starts from a copy, so a slot that changes the settings meanwhile does not alter it.
    startAnalysis(mode(), ParamValues(procedureParams()));
}

QCoro::Task<bool> AppState::propellerOffAgreed()
{
    if (!m_questions)
        co_return true;
    co_return co_await m_questions->confirmPropellerOff();
}

void AppState::putPropellerBack()
{
    // The exchange makes this happen once per removal. A propeller that no run took off stays as
    // the operator left it.
    if (!std::exchange(m_propellerTakenOff, false) || !m_virtualBench)
        return;
    m_virtualBench->setPropellerMounted(true);
}

void AppState::startAnalysis(AnalyzeMode mode, const ParamValues& params)
{
    const bool connected = m_device.isConnected();
    // Fixes what the run is to know of its surroundings at the start. Without a link the bench
    // name and the load-cell check are absent, yet the run is still started.
    const RunSetup setup{
        connected ? std::optional<QString>(m_device.deviceName()) : std::nullopt,
        mode == AnalyzeMode::manual ? m_manualTestName : m_testName,
        activeProfile(),
        m_lowVoltage.cut().packFloor(activeProfile()),
        connected ? m_loadCellMemory.lastCheckOf(m_device.deviceName()) : std::nullopt,
        m_testConditions,
    };
    // Only a warning: the program starts all the same. Manual runs are not warned about.
    if (connected && mode != AnalyzeMode::manual && !m_loadCellTared) {
        addLogLine(LogLevel::warning,
                   QStringLiteral("The load cell was not tared since connecting: the thrust of "
                                  "this run is measured from the zero the bench last took."));
    }
    m_recorder.start(mode, params, setup);
}

ProgramStage AppState::programStage() const
{
    ProgramStageFacts facts;
    facts.programPaused = paused();
    facts.programRunning = analyzing();
    if (const std::optional<RunTask> task = runTask())
        facts.task = ProgramStageTask{task->mode(), task->status()};
    facts.blocker = blockerOf(BenchUse::program);
    return programStageOf(facts);
}

// The recorder is stopped before the disarm, so the run ends as the operator's stop and the disarm
// finds none open.
QCoro::Task<void> AppState::abort()
{
    if (m_recorder.recording() || m_recorder.analyzing())
        m_recorder.stop();
    co_await disarm();
}

void AppState::dismissRunTask()
{
    if (m_recorder.dismissRunTask())
        notify();
}

// --- reports

void AppState::openRun(const ListedReport& report, QObject* receiver,
                       std::function<void(StoredRun)> opened)
{
    m_reports.open(report, [receiver = QPointer<QObject>(receiver),
                            opened = std::move(opened)](StoredRun run) {
        // The reading may finish after the asking view has gone; the callback is then dropped. A
        // null receiver drops it as well.
        if (receiver)
            opened(std::move(run));
    });
}

void AppState::deleteReport(const RunSummary& report)
{
    if (m_reports.deleteReport(report))
        notify();
}

void AppState::deleteReport(const AnalysisRun& run)
{
    if (m_reports.deleteReport(run))
        notify();
}

void AppState::moveToArchive(const RunSummary& report)
{
    m_reports.moveToArchive(report);
    notify();
}

void AppState::clearReports()
{
    if (m_reports.clearReports())
        notify();
}

// --- the link

bool AppState::isConnected() const
{
    return m_device.isConnected();
}

ConnectionStatus AppState::connectionStatus() const
{
    return m_device.connectionStatus();
}

const QString& AppState::statusDetail() const
{
    return m_device.statusDetail();
}

const QString& AppState::benchName() const
{
    return m_device.deviceName();
}

const std::optional<QString>& AppState::firmwareVersion() const
{
    return m_device.firmwareVersion();
}

const std::optional<int>& AppState::signalStrength() const
{
    return m_device.rssi();
}

const QList<RecentDevice>& AppState::recentDevices() const
{
    return m_device.recentDevices();
}

QCoro::Task<void> AppState::connectTo(QString id, QString name, std::optional<int> rssi)
{
    // A named record, not a temporary of the awaiting expression: GCC 12 destroys such a
    // temporary twice, and with it the strings the link keeps.
    const BleDevice device{std::move(id), std::move(name), rssi, {}};
    co_await m_device.connectToDevice(device);
}

std::optional<LeaveRisk> AppState::leaveRisk() const
{
    // No work at all is folded into the recording case, since neither is a reason to hold the
    // operator back.
    switch (benchWork().value_or(BenchWork::recording)) {
    case BenchWork::motorArmed:
        return LeaveRisk::motorArmed;
    case BenchWork::programRunning:
        return LeaveRisk::programRunning;
    case BenchWork::recording:
        // A recording with the motor down ends as the link goes, and keeps its samples.
        return std::nullopt;
    }
    return std::nullopt;
}

QCoro::Task<bool> AppState::disconnect()
{
    const QPointer<AppState> self(this);
    if (!co_await mayQuit() || !self)
        co_return false;
    // Raised only after leaving was agreed, and part of the session snapshot, so views can show
    // that the link is being closed.
    m_disconnecting = true;
    notify();
    // The failure is kept until the flag is lowered again; thrown straight away, it would leave
    // the state disconnecting for good.
    std::exception_ptr failure;
    try {
        co_await m_device.disconnect();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_disconnecting = false;
        notify();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return true;
}

QCoro::Task<bool> AppState::mayQuit()
{
    const QPointer<AppState> self(this);
    const LeaveAnswer answer = co_await askLeaving();
    if (!self || answer == LeaveAnswer::stay)
        co_return false;
    // An exception from here passes on to the caller, so a disarm the bench did not confirm also
    // stops the leaving: disconnect() never reaches the link.
    if (answer == LeaveAnswer::disarmAndLeave)
        co_await standDown();
    co_return true;
}

QCoro::Task<LeaveAnswer> AppState::askLeaving()
{
    const std::optional<LeaveRisk> risk = leaveRisk();
    // Without a link no command could reach the motor, so asking would offer nothing.
    if (!risk || !m_questions || !m_device.isConnected())
        co_return LeaveAnswer::leave;
    co_return co_await m_questions->confirmLeaving(*risk);
}

QCoro::Task<void> AppState::standDown()
{
    const QPointer<AppState> self(this);
    // A program ends as the operator's stop ends it, its end bringing the throttle to idle.
    if (m_recorder.analyzing())
        m_recorder.stop();
    // If stop() has already led to setThrottle(0), takeThrottle() lowered m_throttlePercent at
    // once, and a second idle command is not sent.
    if (m_armed && m_throttlePercent > armThrottlePercent()) {
        try {
            co_await setThrottle(0);
        } catch (const std::exception&) {
            // The disarm goes out whatever the bench made of the idle command.
        }
        if (!self)
            co_return;
    }
    co_await disarm();
}

QCoro::Task<void> AppState::setDeviceNumber(int value)
{
    co_await m_device.setDeviceId(value);
}

// --- what the state does on its own

void AppState::own(QCoro::Task<void> operation, QString what)
{
    // Finished tasks are cleared out when the next one is added, so the list does not grow with
    // each operation.
    std::erase_if(m_owned, [](const QCoro::Task<void>& task) { return task.isReady(); });
    m_owned.push_back(logFailure(std::move(operation), std::move(what)));
}

// Ends the exception of an operation nobody awaits and turns it into a log line such as "Reading
// the profile list failed: ...". Both parameters are values because the coroutine outlives the
// call.
QCoro::Task<void> AppState::logFailure(QCoro::Task<void> operation, QString what)
{
    const QPointer<AppState> self(this);
    try {
        co_await operation;
    } catch (const std::exception& error) {
        if (self && !m_disposed)
            addLogLine(LogLevel::warning,
                       QStringLiteral("%1 failed: %2").arg(what, QString::fromUtf8(error.what())));
    }
}

QCoro::Task<void> AppState::askAboutSilence()
{
    const QPointer<AppState> self(this);
    // Raised before the first wait, so announceConcerns() does not put a second question while
    // this one is open.
    m_askingAboutSilence = true;
    SilenceAnswer answer = SilenceAnswer::keepWaiting;
    try {
        answer = co_await m_questions->benchWentSilent();
    } catch (const std::exception&) {
        // A question that could not be put is as good as dismissed.
    }
    if (!self || m_disposed)
        co_return;
    m_askingAboutSilence = false;
    // This is also the answer when the question failed. Acknowledging it keeps the same silence
    // from raising the question again straight away.
    if (answer == SilenceAnswer::keepWaiting) {
        acknowledgeSilence();
        co_return;
    }
    try {
        // Goes to the device directly: the state's own disconnect() might put another question and
        // wait on a disarm that a silent bench does not answer.
        co_await m_device.disconnect();
    } catch (const std::exception& error) {
        if (self && !m_disposed)
            addLogLine(LogLevel::warning, QStringLiteral("Disconnecting a silent bench failed: %1")
                                              .arg(QString::fromUtf8(error.what())));
    }
}

void AppState::dispose()
{
    if (m_disposed)
        return;
    // Cut first, so nothing the device signals during the steps below comes back into the state.
    for (const QMetaObject::Connection& subscription : std::as_const(m_subscriptions))
        QObject::disconnect(subscription);
    m_subscriptions.clear();
    m_recorder.dispose();
    m_liveFeed.dispose();
    m_silenceAsk.cancel();
    m_questions = nullptr;
    // Set last: the hooks that the recorder may call from its own dispose() still pass their
    // checks, so a final save or change is announced.
    m_disposed = true;
}

} // namespace corvane
