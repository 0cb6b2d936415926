#pragma once

#include "domain/analysis_run.h"
#include "domain/analyze_mode.h"
#include "domain/limit_code.h"
#include "domain/log_entry.h"
#include "domain/motor_profile.h"
#include "domain/param_values.h"
#include "domain/run_end.h"
#include "domain/run_end_reason.h"
#include "domain/run_task.h"
#include "domain/telemetry_data.h"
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
};

// What the recorder needs from the application around it.
struct RunRecorderHooks {
    // Commands a throttle percent for the program runner; finishes with the bench's answer,
    // failing with BenchRefusedException when the bench refuses it.
    std::function<QCoro::Task<void>(double)> setThrottle;
    // A program has ended by its own runner or the bench's word, told how: the motor is put
    // down before the run closes.
    std::function<void(RunEnd)> onProgramEnding;
    // A line for the session log, an error or a note.
    std::function<void(const QString&)> logError;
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
    void stop();
    // The operator or the bench disarmed during a manual session.
    void endManualSession();
    // The bench put the motor down by itself during a program, naming the limit it was past
    // (none when it named none).
    void cutByBench(const std::optional<LimitCode>& code);
    // The bench says its program is done.
    void onAnalysisDone(const AnalysisDoneMessage& done);
    bool dismissRunTask();

    // Ends the recording for good: the runner goes silent and the journal is closed where it
    // lies, to be recovered at the next start.
    void dispose();

private:
    void onProgramEnded(RunEnd end, const std::optional<LimitCode>& code);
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
    std::optional<LimitCode> m_limitStop;
    // The bench put the motor down itself, naming a limit or not.
    bool m_cutByBench = false;
    std::optional<RunEndReason> m_endReason;
    std::optional<QString> m_recordingFault;
    std::shared_ptr<const AnalysisRun> m_taskRun;
    std::optional<RunTaskStatus> m_taskStatus;
    std::optional<ReportSave> m_taskSave;
    std::optional<double> m_taskSeconds;
    bool m_disposed = false;
};

} // namespace corvane
