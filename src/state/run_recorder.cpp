/*
 * Carries one bench run at a time from its start to its saved report. start creates the run and
 * its journal, record feeds both, and endRun hands them over to be kept, or discards the journal
 * of a run without samples. A program is driven by a ProcedureRunner that reports back through
 * onProgramEnded, while a manual session has no runner and is ended directly. The stop methods
 * leave their cause in members before they stop the runner, because noteEnd and endRun work from
 * those members later. The ended run stays available as the task until it is dismissed or the next
 * start replaces it.
 */
#include "run_recorder.h"

#include "domain/procedure_spec.h"
#include "domain/profile_field.h"
#include "platform/clock.h"
#include "program_log_lines.h"
#include "protocol/device_message.h"

#include <QFileInfo>

namespace corvane {

namespace {

// The period the bench was asked to sample at. Without a profile the bench's own is
// unknown, and the shortest a profile can ask for bounds it from below.
qint64 samplingPeriodOf(const std::optional<MotorProfile>& profile)
{
    // A profile whose period is zero or negative is treated like no profile.
    if (profile && profile->samplingPeriod > 0)
        return profile->samplingPeriod;
    return qint64(ProfileField::samplingPeriod.min);
}

} // namespace

RunRecorder::RunRecorder(ReportList& reports, Clock& clock, RunRecorderHooks hooks)
    : m_reports(reports), m_clock(clock), m_hooks(std::move(hooks))
{
}

RunRecorder::~RunRecorder()
{
    dispose();
}

std::optional<RunTask> RunRecorder::runTask() const
{
    if (!m_taskRun)
        return std::nullopt;
    // m_taskStatus is empty while the run is going and is filled in by endRun.
    return RunTask::derive(m_taskRun->mode(), m_taskStatus, m_taskRun->duration(),
                           qint64(m_taskRun->samples().count()), m_taskSeconds);
}

void RunRecorder::start(AnalyzeMode mode, const ParamValues& params, const RunSetup& setup)
{
    if (m_recording || m_analyzing || m_starting || m_disposed)
        return;
    // This covers the stretch before m_recording is set, so a start that arrives while beginRun is
    // at work is turned away.
    m_starting = true;

    m_startedAt = m_clock.now();
    m_currentRun =
        std::make_shared<AnalysisRun>(mode, AnalysisRun::microsOf(m_startedAt), setup.bench,
                                      setup.testName, params, setup.profile);
    // The check and the conditions go in before beginRun, since a journal writes the run into its
    // header line when it is opened.
    m_currentRun->setLoadCellCheck(setup.loadCellCheck);
    m_currentRun->setConditions(setup.conditions);
    m_journal = m_reports.beginRun(*m_currentRun);
    m_floodGate.emplace(samplingPeriodOf(setup.profile));
    m_starting = false;
    m_recordingFault.reset();
    m_taskSave.reset();

    m_recording = true;
    m_analyzing = mode != AnalyzeMode::manual;
    m_taskRun = m_currentRun;
    // Nothing of the previous run may stay: a left-over m_stopReason, for one, would be taken by
    // onProgramEnded as the cause of this run's end.
    m_taskStatus.reset();
    m_limitStop.reset();
    m_cutByBench = false;
    m_endReason.reset();
    m_endLimit.reset();
    m_stopReason.reset();
    m_benchCut.reset();
    m_stoppedByOperator = false;
    m_linkLost = false;
    m_runEnd.reset();
    m_limits = RunLimits::of(setup.profile).withPackFloor(setup.packFloor);
    m_lastSample.reset();
    const ThrottleSchedule plan = ProcedureSpec::of(mode).schedule(params);
    // An empty plan has no length at all, which is kept apart from a length of zero.
    m_taskSeconds = plan.isEmpty() ? std::nullopt : std::optional<double>(plan.seconds());
    // The journal may have failed on opening. As m_recordingFault was reset above, such a fault is
    // logged now and not only at the first sample.
    followJournalFault();
    m_hooks.notify();

    if (!m_analyzing)
        return;
    m_runner = std::make_unique<ProcedureRunner>(
        m_clock, plan, m_hooks.setThrottle, m_limits,
        [this](RunEnd end, const std::optional<LimitCode>& code) { onProgramEnded(end, code); });
    m_hooks.logNote(ProgramLogLines::started(mode, params));
    // The plan is captured by value because the steps are reported after this method's local is
    // gone.
    m_runner->setOnStep([this, plan](int index) {
        m_hooks.logNote(ProgramLogLines::step(index, int(plan.segments().size()),
                                              plan.segments()[std::size_t(index)]));
    });
    m_runner->start();
}

void RunRecorder::record(const TelemetryData& sample, double throttle)
{
    // m_recording is tested before the gate, which is empty until the first start. A sample the
    // gate refuses reaches neither the run nor the journal.
    if (!m_recording || m_disposed || !m_floodGate->admits(m_clock.monotonicMs()))
        return;
    // Counted from the start of the run: started at 12:00:00.000 and sampled at 12:00:01.250 gives
    // 1250 ms, so 1.25 s.
    const double seconds = double(m_startedAt.msecsTo(m_clock.now())) / 1000.0;
    m_currentRun->addSample(sample, seconds, throttle);
    if (m_journal)
        m_journal->addSample(sample, seconds, throttle);
    followJournalFault();
}

void RunRecorder::checkLimits(const TelemetryData& sample)
{
    // Set before the runner sees the sample: if it cuts the program on it, onProgramEnded
    // describes the limit from m_lastSample. The flood gate has no part here, so samples that
    // record drops are still checked.
    if (m_recording)
        m_lastSample = sample;
    if (m_runner)
        m_runner->onSample(sample);
}

void RunRecorder::followJournalFault()
{
    // A run with no journal at all (no folder) is kept in memory only; the end of the run
    // says so.
    const std::optional<QString> fault = m_journal ? m_journal->fault() : std::nullopt;
    // Only a change is logged: the same fault on sample after sample stays silent, a different
    // text is a new error, and a fault that is gone gives the note.
    if (fault == m_recordingFault)
        return;
    m_recordingFault = fault;
    if (fault)
        m_hooks.logError(QStringLiteral("Telemetry is not reaching the disk: %1. The samples are "
                                        "kept in memory and written when the disk takes them.")
                             .arg(*fault));
    else
        m_hooks.logNote(QStringLiteral("Telemetry reaches the disk again."));
}

void RunRecorder::pause()
{
    // A manual session leaves m_analyzing false, so it cannot be paused.
    if (!m_analyzing || m_paused || !m_runner)
        return;
    m_runner->pause();
    if (m_journal)
        m_journal->flush();
    // The flush can raise a fault or clear one, so the log follows it here as it does after a
    // sample.
    followJournalFault();
    // m_recording stays set, so samples that arrive during the pause are still recorded, and their
    // seconds run on through it.
    m_paused = true;
    m_hooks.logNote(ProgramLogLines::paused());
    m_hooks.notify();
}

void RunRecorder::resume()
{
    if (!m_paused)
        return;
    if (m_runner)
        m_runner->resume();
    m_paused = false;
    m_hooks.logNote(ProgramLogLines::resumed());
    m_hooks.notify();
}

void RunRecorder::stop()
{
    if (!m_recording && !m_analyzing)
        return;
    // Set before the runner stops, because endRun reads it to work out the cause of the end.
    m_stoppedByOperator = true;
    if (m_runner)
        m_runner->stop();
    else
        endRun(RunTaskStatus::stopped);
}

void RunRecorder::stopForLostLink()
{
    // A manual session is left recording when the link is lost; only a program ends here.
    if (!m_analyzing)
        return;
    m_linkLost = true;
    if (m_runner)
        m_runner->stop();
    else
        endRun(RunTaskStatus::stopped);
}

void RunRecorder::stopForBenchFault()
{
    if (!m_analyzing)
        return;
    // Left for onProgramEnded, which prefers it to a reason worked out from how the runner ended.
    m_stopReason = RunEndReason::benchFault;
    if (m_runner) {
        m_runner->stop();
        return;
    }
    // Without a runner onProgramEnded is not called, so the reason is noted here, ahead of endRun.
    noteEnd(RunEndReason::benchFault, std::nullopt);
    endRun(RunTaskStatus::stopped);
}

void RunRecorder::endManualSession()
{
    if (manualSessionRecording())
        endRun(RunTaskStatus::finished);
}

void RunRecorder::cutByBench(const std::optional<RunEndLimit>& cut)
{
    // The same cut ends a manual session as finished, there being no plan it could fall short of,
    // but a program as stopped.
    if (manualSessionRecording()) {
        noteEnd(RunEndReason::benchLimitCut, cut);
        endRun(RunTaskStatus::finished);
        return;
    }
    if (!m_analyzing)
        return;
    // Lets programEndOf report a limit even when the bench named none and m_limitStop stays empty.
    m_cutByBench = true;
    if (m_runner) {
        m_stopReason = RunEndReason::benchLimitCut;
        // The runner passes on no more than a limit code, so the full details wait here for
        // onProgramEnded.
        m_benchCut = cut;
        m_runner->cut(cut ? std::optional(cut->code) : std::nullopt);
        return;
    }
    noteEnd(RunEndReason::benchLimitCut, cut);
    endRun(RunTaskStatus::stopped);
}

void RunRecorder::disarmedByBench()
{
    // Unlike in cutByBench, the session ends with no reason noted.
    if (manualSessionRecording()) {
        endRun(RunTaskStatus::finished);
        return;
    }
    if (!m_analyzing)
        return;
    if (m_runner)
        m_runner->cut(std::nullopt);
    else
        endRun(RunTaskStatus::stopped);
}

void RunRecorder::onAnalysisDone(const AnalysisDoneMessage& done)
{
    if (!m_analyzing || !m_currentRun)
        return;
    // A message that names another mode than the current run's is ignored; one that names none is
    // taken to mean this run.
    if (!done.mode.isEmpty() && done.mode != analyzeModeName(m_currentRun->mode()))
        return;
    // The bench's own end of program leaves the motor as the runner's end does: at idle.
    m_hooks.onProgramEnding(done.completed ? RunEnd::finished : RunEnd::stopped, std::nullopt);
    // This way does not pass through onProgramEnded; endRun disposes of the runner itself.
    endRun(done.completed ? RunTaskStatus::finished : RunTaskStatus::stopped);
}

void RunRecorder::onProgramEnded(RunEnd end, const std::optional<LimitCode>& code)
{
    m_runner.reset();
    // A reason set beforehand wins. When the bench cuts for voltage, the reason stays
    // benchLimitCut and the details come from m_benchCut, even if they are empty; when the runner
    // itself cuts for voltage, the reason becomes lowVoltage and the details come from
    // m_lastSample. An operator's stop leaves the reason empty.
    std::optional<RunEndReason> reason = m_stopReason;
    if (!reason && end == RunEnd::throttleRefused)
        reason = RunEndReason::benchRefusedThrottle;
    else if (!reason && end == RunEnd::limit)
        reason = code == LimitCode::voltage ? RunEndReason::lowVoltage : RunEndReason::limitCut;
    std::optional<RunEndLimit> cut;
    if (reason == RunEndReason::benchLimitCut)
        cut = m_benchCut;
    else if (end == RunEnd::limit && code)
        cut = RunEndLimit::at(*code, m_limits, m_lastSample, 0);
    noteEnd(reason, cut);
    m_hooks.onProgramEnding(end, reason);
    endRun(end == RunEnd::finished ? RunTaskStatus::finished : RunTaskStatus::stopped);
}

void RunRecorder::noteEnd(std::optional<RunEndReason> reason, std::optional<RunEndLimit> cut)
{
    // `cut` is this method's own copy. Whatever time it came with is replaced by the seconds since
    // the start, the scale the samples use.
    if (cut)
        cut->atSeconds = double(m_startedAt.msecsTo(m_clock.now())) / 1000.0;
    m_limitStop = cut ? std::optional(cut->code) : std::nullopt;
    m_endReason = reason;
    m_endLimit = cut;
    // The run must carry its reason and limit before endRun hands it over to be kept.
    m_currentRun->setEndReason(m_endReason);
    m_currentRun->setEndLimit(m_endLimit);
    if (reason == RunEndReason::limitCut && m_endLimit)
        m_hooks.logWarning(
            QStringLiteral("The program was cut at a limit: %1.").arg(m_endLimit->logText()));
    else if (reason == RunEndReason::lowVoltage && m_endLimit)
        m_hooks.logWarning(QStringLiteral("The program was cut: the pack stayed below its "
                                          "low-voltage cut for a second: %1.")
                               .arg(m_endLimit->logText()));
    else if (reason == RunEndReason::benchLimitCut)
        m_hooks.logWarning(
            m_endLimit ? QStringLiteral("The bench put the motor down at its own limit: %1.")
                             .arg(m_endLimit->logText())
                       : QStringLiteral("The bench put the motor down by itself, naming no limit "
                                        "it was past."));
}

void RunRecorder::endRun(RunTaskStatus status)
{
    // After dispose the journal stays as it lies, for the next start to recover.
    if ((!m_recording && !m_analyzing) || m_disposed)
        return;
    if (m_runner)
        m_runner->dispose();
    m_runner.reset();
    // Logged while m_analyzing still tells a program from a manual session; the flags are cleared
    // just below.
    if (m_analyzing)
        m_hooks.logNote(ProgramLogLines::ended(programEndOf(status), m_limitStop));
    m_recording = false;
    m_analyzing = false;
    m_paused = false;
    m_taskStatus = status;
    m_runEnd = runEndCauseOf(RunEndFacts{m_stoppedByOperator, m_linkLost, m_endReason,
                                         qint64(m_currentRun->samples().count()),
                                         status == RunTaskStatus::finished});
    // Taken out of the member, so the journal now belongs to this ending and a later start sets
    // its own without touching it.
    const std::shared_ptr<RunJournal> journal = std::exchange(m_journal, nullptr);
    m_recordingFault.reset();

    // The callback below holds this pointer, which keeps the run alive after a new start has
    // replaced m_currentRun.
    const std::shared_ptr<AnalysisRun> run = m_currentRun;
    // A manual session has no plan to complete.
    if (run->mode() != AnalyzeMode::manual && status == RunTaskStatus::finished)
        run->setCompleted(true);
    if (run->samples().count() > 0) {
        m_reports.keep(run, journal, [this, run](const ReportSave& save) {
            // The operator may have moved on to another run while this one was written.
            const bool ofTheTask = m_taskRun == run;
            // A late save of an older run must not show as the save of the task now on view; its
            // note and the saved hook still go out.
            if (ofTheTask)
                m_taskSave = save;
            if (save.reportPath)
                m_hooks.logNote(ProgramLogLines::saved(QFileInfo(*save.reportPath).fileName()));
            m_hooks.saved(save);
            if (ofTheTask)
                m_hooks.notify();
        });
    } else if (journal) {
        // Without samples there is no report to keep, and a journal left behind would come up for
        // recovery.
        journal->discard();
    }
    m_hooks.notify();
}

RunEnd RunRecorder::programEndOf(RunTaskStatus status) const
{
    if (m_endReason == RunEndReason::benchRefusedThrottle)
        return RunEnd::throttleRefused;
    // A bench cut that names no limit leaves m_limitStop empty, yet m_cutByBench still makes it a
    // limit end.
    if (m_limitStop || m_cutByBench)
        return RunEnd::limit;
    return status == RunTaskStatus::finished ? RunEnd::finished : RunEnd::stopped;
}

bool RunRecorder::dismissRunTask()
{
    // No status means that there is no task or that it is still running, and a running one cannot
    // be dismissed.
    if (!m_taskStatus)
        return false;
    // A save that completes after this no longer matches the task, so its callback leaves
    // m_taskSave empty.
    m_taskRun.reset();
    m_taskStatus.reset();
    m_taskSave.reset();
    m_taskSeconds.reset();
    m_runEnd.reset();
    return true;
}

void RunRecorder::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that an endRun reached from here on returns at once and neither keeps nor
    // deletes anything.
    m_disposed = true;
    if (m_runner)
        m_runner->dispose();
    if (m_journal)
        m_journal->close();
}

} // namespace corvane
