#pragma once

#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/limit_code.h"
#include "domain/log_entry.h"
#include "domain/motor_profile.h"
#include "domain/param_values.h"
#include "domain/run_end.h"
#include "domain/run_end_cause.h"
#include "domain/run_end_limit.h"
#include "domain/run_end_reason.h"
#include "domain/run_task.h"
#include "domain/telemetry_data.h"
#include "domain/test_conditions.h"
#include "procedure_runner.h"
#include "report_list.h"
#include "report_save.h"
#include "run_journal.h"
#include "sample_flood_gate.h"

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {

class Clock;
struct AnalysisDoneMessage;

// What a run is started with besides its kind and values: the bench and profile it runs on.
struct RunSetup {
    std::optional<QString> bench;
    QString testName;
    std::optional<MotorProfile> profile;
    // The pack voltage a program must stay above (LowVoltageCut); none: not checked.
    std::optional<double> packFloor;
    // The bench's last load-cell check, which the report carries.
    std::optional<LoadCellCheckResult> loadCellCheck;
    // The air as the operator gave it; nothing given keeps the report as it was.
    TestConditions conditions;
};

// What the recorder needs from the application around it.
struct RunRecorderHooks {
    // Commands a throttle percent for the program runner; finishes with the bench's answer,
    // failing with BenchRefusedException when the bench refuses it.
    std::function<QCoro::Task<void>(double)> setThrottle;
    // A program has ended by its own runner or the bench's word, told how and for which
    // reason the run keeps: the motor is put down before the run closes.
    std::function<void(RunEnd, const std::optional<RunEndReason>&)> onProgramEnding;
    // A line for the session log, an error, a warning or a note.
    std::function<void(const QString&)> logError;
    std::function<void(const QString&)> logWarning;
    std::function<void(const QString&)> logNote;
    std::function<void()> notify;
    // The report of an ended run was written, or not: said once per run that had samples.
    std::function<void(const ReportSave&)> saved;
};

// The recording of runs: a manual session or a program driven by its runner, each sample
// kept in memory and in the run's journal, and the end of the run, which lists it and
// writes its report. A run is started once however fast start is asked for, and ended once
// however many ends race.
class RunRecorder {
public:
    RunRecorder(ReportList& reports, Clock& clock, RunRecorderHooks hooks);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    bool recording() const { return m_recording; }
    // The recording run is a program.
    bool analyzing() const { return m_analyzing; }
    bool paused() const { return m_paused; }
    bool manualSessionRecording() const { return m_recording && !m_analyzing; }
    std::shared_ptr<const AnalysisRun> currentRun() const { return m_currentRun; }
    const std::optional<LimitCode>& limitStop() const { return m_limitStop; }
    // Why the last program stopped, where it is a reason the run keeps.
    const std::optional<RunEndReason>& endReason() const { return m_endReason; }
    // The limit the last run was cut at, when a cut ended it.
    const std::optional<RunEndLimit>& endLimit() const { return m_endLimit; }
    // Why the run task's run ended, once it has.
    const std::optional<RunEndCause>& runEnd() const { return m_runEnd; }
    // Why the recording run's journal does not hold every sample; none while it does.
    const std::optional<QString>& recordingFault() const { return m_recordingFault; }
    // How the report of the run task's run was stored, once it ended with samples.
    const std::optional<ReportSave>& taskSave() const { return m_taskSave; }
    std::optional<RunTask> runTask() const;
    std::shared_ptr<const AnalysisRun> taskRun() const { return m_taskRun; }
    std::optional<RunTaskStatus> taskStatus() const { return m_taskStatus; }

    void start(AnalyzeMode mode, const ParamValues& params, const RunSetup& setup);
    // One telemetry sample with the throttle in force when it came. A bench flooding far
    // beyond the run's sampling period is thinned to that period (SampleFloodGate).
    void record(const TelemetryData& sample, double throttle);
    // Hands a sample to the program's limit check.
    void checkLimits(const TelemetryData& sample);

    void pause();
    void resume();
    // The operator's stop, or that of whoever closes the application.
    void stop();
    // The link dropped: a program stops, a manual session is the operator's to end.
    void stopForLostLink();
    // The bench reported a fault: a program stops with the fault as its reason.
    void stopForBenchFault();
    // The operator or the bench disarmed during a manual session.
    void endManualSession();
    // The bench put the motor down by itself at a limit, the one it named with its value and
    // reading (none when it named none): a program is cut, a manual session ends, each with
    // the cut on record.
    void cutByBench(const std::optional<RunEndLimit>& cut);
    // The bench disarmed by itself raising no warning: a program stops, a session ends.
    void disarmedByBench();
    // The bench says its program is done.
    void onAnalysisDone(const AnalysisDoneMessage& done);
    bool dismissRunTask();

    // Ends the recording for good: the runner goes silent and the journal is closed where it
    // lies, to be recovered at the next start.
    void dispose();

private:
    void onProgramEnded(RunEnd end, const std::optional<LimitCode>& code);
    // Puts the reason and the cut's limit, timed now, on the run and logs the cut; the
    // caller ends the run.
    void noteEnd(std::optional<RunEndReason> reason, std::optional<RunEndLimit> cut);
    void endRun(RunTaskStatus status);
    // How the recording program ended, for the log, from the status it ends with.
    RunEnd programEndOf(RunTaskStatus status) const;
    // Takes the journal's fault when it came or went, and logs it; the caller notifies.
    void followJournalFault();

    ReportList& m_reports;
    Clock& m_clock;
    RunRecorderHooks m_hooks;

    bool m_recording = false;
    bool m_analyzing = false;
    bool m_paused = false;
    bool m_starting = false;
    std::shared_ptr<AnalysisRun> m_currentRun;
    QDateTime m_startedAt;
    std::shared_ptr<RunJournal> m_journal;
    std::optional<SampleFloodGate> m_floodGate;
    std::unique_ptr<ProcedureRunner> m_runner;
    RunLimits m_limits;
    std::optional<TelemetryData> m_lastSample;
    std::optional<LimitCode> m_limitStop;
    // The bench put the motor down itself, naming a limit or not.
    bool m_cutByBench = false;
    std::optional<RunEndReason> m_endReason;
    std::optional<RunEndLimit> m_endLimit;
    // Why the runner is being stopped, for its end to record: the fault or the bench's cut.
    std::optional<RunEndReason> m_stopReason;
    std::optional<RunEndLimit> m_benchCut;
    bool m_stoppedByOperator = false;
    bool m_linkLost = false;
    std::optional<RunEndCause> m_runEnd;
    std::optional<QString> m_recordingFault;
    std::shared_ptr<const AnalysisRun> m_taskRun;
    std::optional<RunTaskStatus> m_taskStatus;
    std::optional<ReportSave> m_taskSave;
    std::optional<double> m_taskSeconds;
    bool m_disposed = false;
};

} // namespace corvane
