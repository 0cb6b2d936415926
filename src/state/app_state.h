#pragma once

#include "archived_reports.h"
#include "arm_outcome.h"
#include "bench_profiles.h"
#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/bench_block.h"
#include "domain/bench_work.h"
#include "domain/limit_code.h"
#include "domain/log_entry.h"
#include "domain/manual_stage.h"
#include "domain/motor_profile.h"
#include "domain/param_values.h"
#include "domain/procedure_issue.h"
#include "domain/procedure_spec.h"
#include "domain/program_stage.h"
#include "domain/run_end.h"
#include "domain/run_end_cause.h"
#include "domain/run_end_limit.h"
#include "domain/run_end_reason.h"
#include "domain/telemetry_data.h"
#include "domain/telemetry_history.h"
#include "firmware_update.h"
#include "live_feed.h"
#include "operator_questions.h"
#include "program_settings.h"
#include "protocol/ack_message.h"
#include "protocol/device_command.h"
#include "report_folder_watcher.h"
#include "report_list.h"
#include "report_store.h"
#include "reports_reading.h"
#include "run_recorder.h"
#include "session_lines.h"
#include "state_concerns.h"

#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

class ArchiveKeeper;
class Clock;
class DeviceClient;
class Preferences;
class ReportStore;
class VirtualBenchChoice;
struct AnalysisDoneMessage;

// The one object the screens read and call. It keeps the operator's view of the bench
// session (profiles, armed state, the throttle last commanded, limit warnings, refusals, the
// session log, live samples) and the recording of runs, the program settings and the list
// of reports, which it hands to small collaborators. The motor's armed state follows the
// bench, never the button. Emits changed() after every change, and besides it one signal
// for each concern, only when that concern changed, so a view redraws what moved and no
// more. Every signal comes after the change it announces.
class AppState : public QObject, public WatchedReports {
    Q_OBJECT

public:
    // Lines kept of each kind of log line: events, and frame traffic.
    static constexpr int logLimit = SessionLines::limitPerKind;
    static constexpr int logCapacity = SessionLines::capacity;

    // Subscribes to the device, restores the cached profiles and reads the reports folder.
    AppState(DeviceClient& device, ReportStore& store, ArchiveKeeper& archive,
             Preferences& preferences, Clock& clock,
             ReportsReading reading = ReportsReading::atOnce, QObject* parent = nullptr);
    ~AppState() override;

    FirmwareUpdate& ota() { return m_ota; }

    // --- the link
    bool isConnected() const;
    ConnectionStatus connectionStatus() const;
    const QString& statusDetail() const;
    // The connected bench's name.
    const QString& benchName() const;
    const std::optional<QString>& firmwareVersion() const;
    const std::optional<int>& signalStrength() const;
    const QList<RecentDevice>& recentDevices() const;
    // Fails with the link's error.
    // `rssi` is the signal the bench was last seen with, shown until the link reports its own.
    QCoro::Task<void> connectTo(QString id, QString name, std::optional<int> rssi);
    // Asks first while the motor is armed or a program runs; false when the operator chose
    // to stay. "Disarm and disconnect" puts the motor down first and disconnects only once
    // the bench has confirmed it, failing as disarm() does when it has not.
    QCoro::Task<bool> disconnect();
    // The operator agreed to leave (or nothing was at stake) and the link is being closed.
    bool isDisconnecting() const { return m_disconnecting; }
    // Whether the application may close now, asking as disconnect() does: true to go ahead,
    // after the motor was put down when the operator chose to disarm first.
    QCoro::Task<bool> mayQuit();
    // The question of leaving while the bench works, put to the operator: leave when nothing
    // is at risk or nobody answers questions.
    QCoro::Task<LeaveAnswer> askLeaving();
    // Throws InvalidArgumentException outside 0–255 before anything is sent.
    QCoro::Task<void> setDeviceNumber(int value);

    // Who answers the state's questions; none, and nothing is asked: what was called for
    // goes ahead. Must outlive the state or be replaced before it goes.
    void setQuestions(OperatorQuestions* questions) { m_questions = questions; }
    // The session's virtual bench, whose propeller a KV run takes off and puts back.
    void setVirtualBench(VirtualBenchChoice* virtualBench) { m_virtualBench = virtualBench; }

    // --- the bench session
    const TelemetryHistory& history() const { return m_history; }
    // The samples as they come, batched at the display's pace; a sample emits changed() but
    // no concern's signal of its own.
    LiveFeed& liveFeed() { return m_liveFeed; }
    const QList<MotorProfile>& profiles() const { return m_profiles.profiles(); }
    const std::optional<QString>& activeProfileName() const
    {
        return m_profiles.activeProfileName();
    }
    std::optional<MotorProfile> activeProfile() const { return m_profiles.activeProfile(); }
    bool armed() const { return m_armed; }
    double throttlePercent() const { return m_throttlePercent; }
    int currentThrottleRaw() const;
    double armThrottlePercent() const { return m_profiles.armThrottlePercent(); }
    bool otaBusy() const { return m_otaBusy; }
    // The limit the latest sample is past while armed.
    const std::optional<LimitCode>& limitWarning() const { return m_limitWarning; }
    // The bench's over-limit bits when it put the motor down by itself.
    quint32 limitCut() const { return m_limitCut; }
    // The limit of that cut with its value and the reading that came with it, while the cut
    // shows; none when the bench named no limit.
    const std::optional<RunEndLimit>& limitCutLimit() const { return m_limitCutLimit; }
    const std::optional<AckMessage>& lastRefusal() const { return m_lastRefusal; }
    const QList<LogEntry>& logs() const { return m_logs.lines(); }
    bool escPassthrough() const;
    bool benchUnresponsive() const;
    bool shouldAskAboutSilence() const { return benchUnresponsive() && !m_silenceAcknowledged; }
    bool benchFaulted() const;
    // What keeps `use` from going ahead now, the first rule that holds; none when nothing does.
    std::optional<BenchBlock> blockerOf(BenchUse use) const;
    // What the bench is busy with on the operator's behalf; none while it is idle.
    std::optional<BenchWork> benchWork() const;
    // Where the direct control tab stands.
    ManualStage manualStage() const;
    // The bench's two status words as last reported, and whether any has come yet.
    const BenchStatus& benchStatus() const;
    bool statusSeen() const;

    // Fails with the bench's refusal or the link's error. A forced arm is asked about
    // first and, when the operator declines, not sent.
    QCoro::Task<void> arm(bool force = false);
    // As arm(), telling whether the arm went out: false when the operator declined a forced
    // arm, so whoever starts a session with the arm knows there is none to start.
    QCoro::Task<bool> tryArm(bool force = false);
    // How long after the arm's answer the bench may take to report the motor armed: the
    // armed bit may come in the answer or in a sample after it.
    static constexpr qint64 armConfirmMs = 3'000;
    // As tryArm(), then waits for the bench to report the motor armed. When it does not in
    // time, a disarm follows, in case it arms late. Fails as arm() does.
    QCoro::Task<ArmOutcome> armConfirmed(bool force = false);
    // "Hold to start": arms unless armed, and starts the current program once the bench
    // reports the motor armed. A forced arm is put to the operator before anything changes:
    // a "no" leaves the last run's outcome and the bench's refusal as they were. Fails as
    // arm() does.
    QCoro::Task<ArmOutcome> armAndStartProgram(bool force = false);
    // Each of these four fails with the bench's refusal (BenchRefusedException) or the
    // link's error; an answer that never comes is logged by the device. A disarm that the
    // bench neither answers nor carries out fails with DisarmUnconfirmedException, and the
    // motor shows armed still: it may be asked for again.
    QCoro::Task<void> disarm();
    // Clamped to the active profile's arm throttle and 100 %; shown before it is sent.
    QCoro::Task<void> setThrottle(double percent);
    QCoro::Task<void> tareThrust();
    QCoro::Task<void> resetEsc();
    QCoro::Task<void> startEscPassthrough();
    // Clears the flag whether or not the bench agrees; its refusal is passed on.
    QCoro::Task<void> stopEscPassthrough();

    QCoro::Task<void> loadProfiles();
    QCoro::Task<void> setActiveProfile(MotorProfile profile);
    QCoro::Task<void> saveProfile(MotorProfile profile,
                                  std::optional<QString> previousName = std::nullopt);
    QCoro::Task<void> removeProfile(MotorProfile profile);

    void clearLimitCut();
    void clearRefusal();
    void clearLogs();
    void acknowledgeSilence();
    // The session runs on the virtual bench from now on: the real bench's cached profiles
    // are neither shown nor overwritten.
    void leaveProfileCacheAlone() { m_profiles.leaveCacheAlone(); }

    // --- program settings
    AnalyzeMode mode() const { return m_settings.mode(); }
    void setMode(AnalyzeMode mode);
    const ProcedureSpec& procedureSpec() const { return m_settings.procedureSpec(); }
    const ParamValues& procedureParams() const { return m_settings.procedureParams(); }
    void setParam(const QString& key, WireNumber value);
    void rejectParam(const QString& key);
    void resetProcedureParams();
    std::vector<ProcedureIssue> procedureIssues() const { return m_settings.procedureIssues(); }
    bool procedureReady() const { return m_settings.procedureReady(); }

    // --- recording
    // What the next program's report is called. A manual session keeps a name of its own, so
    // neither kind of run takes the other's.
    const QString& testName() const { return m_testName; }
    void setTestName(const QString& name);
    const QString& manualTestName() const { return m_manualTestName; }
    void setManualTestName(const QString& name);
    bool manualRecording() const { return m_manualRecording; }
    void setManualRecording(bool on);
    bool recording() const { return m_recorder.recording(); }
    bool analyzing() const { return m_recorder.analyzing(); }
    bool paused() const { return m_recorder.paused(); }
    std::shared_ptr<const AnalysisRun> currentRun() const { return m_recorder.currentRun(); }
    const std::optional<LimitCode>& limitStop() const { return m_recorder.limitStop(); }
    // Why the last run stopped, where the run keeps a reason: the bench refused its
    // throttle or reported a fault, or a limit cut it.
    const std::optional<RunEndReason>& endReason() const { return m_recorder.endReason(); }
    // The limit a cut ended the last run at, its value, the last reading and when.
    const std::optional<RunEndLimit>& endLimit() const { return m_recorder.endLimit(); }
    // Why the run task's run ended, once it has: what every front end says of its end.
    const std::optional<RunEndCause>& runEnd() const { return m_recorder.runEnd(); }
    // Why the recording run's samples are not all reaching the disk (they wait in memory);
    // none while they are.
    const std::optional<QString>& recordingFault() const { return m_recorder.recordingFault(); }
    std::optional<RunTask> runTask() const { return m_recorder.runTask(); }
    // How the report of the run task's run was stored, once it ended with samples.
    const std::optional<ReportSave>& taskSave() const { return m_recorder.taskSave(); }
    // Where the program run screen stands.
    ProgramStage programStage() const;

    void startManualRun();
    void startCurrentProcedure();
    void startAnalysis(AnalyzeMode mode, const ParamValues& params = {});
    void pauseAnalysis() { m_recorder.pause(); }
    void resumeAnalysis() { m_recorder.resume(); }
    void stopAnalysis() { m_recorder.stop(); }
    // Stops the run, then disarms.
    QCoro::Task<void> abort();
    void dismissRunTask();

    // --- reports
    // The folder is still being read; reportsReset() comes when it has been.
    bool reportsLoading() const { return m_reportsReader.joinable() && !m_reportsRead; }
    // The summaries of the stored runs, oldest first.
    const std::vector<ListedReport>& runs() const { return m_reports.runs(); }
    std::vector<ListedReport> reports() const { return m_reports.reports(); }
    std::vector<ListedReport> runsOf(AnalyzeMode mode) const { return m_reports.runsOf(mode); }
    std::vector<AnalyzeMode> testedModes() const { return m_reports.testedModes(); }
    // The listed run with its samples, handed to `opened` while `receiver` lives: at once
    // when they are in memory, else once read from the file away from the event loop (when
    // the reports are read in the background; at once otherwise). None when the run left
    // the list or its file no longer holds it.
    void openRun(const ListedReport& report, QObject* receiver,
                 std::function<void(StoredRun)> opened);
    // The samples of a listed run when they are in memory; none when they must be read.
    StoredRun heldRun(const RunSummary& report) const { return m_reports.heldRun(report); }
    void deleteReport(const RunSummary& report);
    void deleteReport(const AnalysisRun& run);
    void clearReports();
    std::optional<QString> reportsFolder() const override { return m_reports.reportsFolder(); }
    // Takes what other programs wrote to the reports folder or deleted from it; while the
    // folder is still being read, once that is done.
    void syncReportsWithFolder() override;
    QStringList reportsThatDidNotRead() const override { return m_reports.unreadableReports(); }
    QString reportFileBase(const RunSummary& report) const
    {
        return m_reports.reportFileBase(report);
    }
    QString reportFileBase(const AnalysisRun& run) const { return m_reports.reportFileBase(run); }
    // Waits for the reports being written or read and hands over what they gave: for tests
    // and benchmarks of the window's background work.
    void finishFileWork() { m_reports.finishPending(); }

    // --- the archive
    // Where it is, its status and its runs.
    ArchiveKeeper& archiveKeeper() const { return m_archived.keeper(); }
    // Throws ArchiveUnavailableException, and the report stays, when the archive did not
    // commit it.
    void moveToArchive(const RunSummary& report);
    // Writes the archived run into the working folder (once) and lists it. Throws
    // ArchiveUnavailableException, ArchivedRunMissingException, or ReportRestoreException
    // when the folder would not take it.
    ListedReport restoreFromArchive(qint64 id) { return m_archived.restore(id); }
    // The archived run with its samples, for the report and compare pages; throws as
    // restoreFromArchive() does.
    StoredRun archivedRun(qint64 id) { return m_archived.run(id); }

    // Stops listening, silences the runner and leaves the journal of a recording run on disk
    // for the next start. Nothing is notified after this.
    void dispose();

signals:
    void changed();

    // Connection status and detail, bench name, firmware version, signal strength, the
    // recent devices.
    void sessionChanged();
    void armedChanged();
    void throttleChanged();
    // The bench's status words or its fault verdict.
    void benchStatusChanged();
    // The limit warning or the bench's limit cut.
    void limitChanged();
    void refusalChanged();
    void passthroughChanged();
    // The list profiles().
    void profilesChanged();
    // The active profile's name or contents, and with it the arm throttle.
    void activeProfileChanged();
    // Mode, parameters, rejected keys or issues.
    void programSettingsChanged();
    // Recording, paused, program stage, the run task's run, status and save, the limit stop,
    // the recording fault, the test name and the manual recording switch.
    void runChanged();
    // An ended run's report was written, or not (`save` says why and where the samples
    // wait). The write runs away from the event loop when the reports are read in the
    // background: this then comes after the runChanged() of the end, and a runChanged()
    // follows it for the run task's save.
    void runSaved(const corvane::ReportSave& save);
    void firmwareUploadChanged();
    void silenceChanged();

    // `count` lines were appended at the end of logs().
    void logAppended(int count);
    // The line at `row` of logs() was dropped, the oldest of its kind in a full log; the
    // append that made room comes right after it.
    void logDropped(int row);
    void logCleared();

    // Rows [first, first + count) of runs() came or went.
    void reportsInserted(int first, int count);
    void reportsRemoved(int first, int count);
    // runs() was read again.
    void reportsReset();

private:
    void subscribe();
    void onSample(const TelemetryData& sample);
    void onLog(const LogEntry& entry);
    void onAck(const AckMessage& answer);
    void onDeviceChanged();
    void onOtaChanged();
    void followBenchArmedState();
    // A program stops at the bench's fault verdict, whichever front end runs it.
    void followBenchFault();
    void setArmed(bool value);
    void onLinkLost();
    // The end of a program leaves the motor turning at idle, armed, unless the bench
    // refused the program's throttle or reported a fault: then it is disarmed.
    void putMotorDownAfterProgram(RunEnd end, const std::optional<RunEndReason>& reason);
    QCoro::Task<void> idleThenDisarm();
    // True once the motor reads armed, false when the link goes or `ms` pass first.
    QCoro::Task<bool> armedWithin(qint64 ms);
    BenchBlockFacts blockFacts() const;
    // Stops a program, idles and disarms, as "Disarm and disconnect" asks; fails as disarm().
    QCoro::Task<void> standDown();
    // As setThrottle, failing with BenchRefusedException when the bench refuses: the program
    // runner stops a program whose throttle the bench will not take.
    QCoro::Task<void> setProgramThrottle(double percent);
    // Clamps and shows the throttle, and gives the command that sets it on the bench; the
    // arm throttle goes as an idle command, ahead of the queue as a disarm does.
    SetThrottleCommand takeThrottle(double percent);
    void addLogLine(LogLevel level, const QString& message);
    void loadReports(ReportsReading reading);
    void finishReadingReports(const ReportStore::Listing& listing,
                              std::vector<ReportFileReader::SummaryOutcome> outcomes);
    void notify();
    // Keeps an operation of the state's own until it ends and logs its failure.
    void own(QCoro::Task<void> operation, QString what);
    QCoro::Task<void> logFailure(QCoro::Task<void> operation, QString what);
    QCoro::Task<void> askAboutSilence();
    // False when the operator declined a forced arm; true for any other arm.
    QCoro::Task<bool> forcedArmAgreed(bool force);
    // After an arm the bench answered: waits for it to report the motor armed, and disarms
    // when it does not in time, in case it arms late.
    QCoro::Task<ArmOutcome> armReported();
    // A KV run measures the free motor: the operator says the propeller is off (and on the
    // virtual bench that answer takes it off until the run ends).
    QCoro::Task<bool> propellerOffAgreed();
    void putPropellerBack();
    std::optional<LeaveRisk> leaveRisk() const;
    StateConcerns concerns() const;
    // Emits the signal of each concern that differs from what was last announced.
    void announceConcerns();
    void announceProgramSettings(AnalyzeMode mode, const ParamValues& params,
                                 const std::vector<ProcedureIssue>& issues);
    ReportListEvents reportEvents();

    DeviceClient& m_device;
    Clock& m_clock;
    FirmwareUpdate m_ota;
    BenchProfiles m_profiles;
    ProgramSettings m_settings;
    ReportList m_reports;
    ArchivedReports m_archived;
    RunRecorder m_recorder;
    TelemetryHistory m_history;
    LiveFeed m_liveFeed;
    QList<QMetaObject::Connection> m_subscriptions;

    bool m_armed = false;
    double m_throttlePercent = 0;
    bool m_otaBusy = false;
    std::optional<LimitCode> m_limitWarning;
    quint32 m_limitCut = 0;
    std::optional<RunEndLimit> m_limitCutLimit;
    // The sample being handled, or the last one: the reading a cut came with.
    std::optional<TelemetryData> m_lastSample;
    std::optional<AckMessage> m_lastRefusal;
    SessionLines m_logs;
    StateConcerns m_announced;
    bool m_procedureReady = true;
    bool m_wasConnected = false;
    bool m_silenceAcknowledged = false;
    bool m_escPassthroughActive = false;
    bool m_manualRecording = true;
    bool m_disconnecting = false;
    QString m_testName;
    QString m_manualTestName;
    bool m_disposed = false;
    OperatorQuestions* m_questions = nullptr;
    VirtualBenchChoice* m_virtualBench = nullptr;
    bool m_propellerTakenOff = false;
    bool m_askingAboutSilence = false;
    Timer m_silenceAsk;
    std::vector<QCoro::Task<void>> m_owned;
    // Joined before the state goes, so what it posts back always finds the state alive.
    std::thread m_reportsReader;
    bool m_reportsRead = false;
    // The folder changed while it was being read.
    bool m_syncAfterReading = false;
};

} // namespace corvane
