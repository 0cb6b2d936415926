/*
 * Carries one program from connection to report. execute() connects, prepares the state, arms,
 * follows the run, disarms, reports and disconnects; a step that fails early returns an outcome,
 * and the later steps are skipped except disarming and disconnecting. The state runs the program
 * and signals its changes, while this code waits on them through waitFor(). An interrupt sets a
 * flag and rechecks the current wait, so stopping the program and disarming the motor stay in the
 * coroutine. Progress goes to the notes, errors to err, and the figures or the JSON object to out.
 */
#include "program_run.h"

#include "bench_connection.h"
#include "device/device_client.h"
#include "domain/json.h"
#include "domain/procedure_spec.h"
#include "l10n/archive_failure_texts.h"
#include "l10n/cli_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/load_cell_texts.h"
#include "l10n/program_texts.h"
#include "l10n/storage_texts.h"
#include "platform/clock.h"
#include "program_settings_check.h"
#include "protocol/bench_refused_exception.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "transport/completion.h"

#include <algorithm>
#include <exception>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace corvane::cli {

namespace {

QString settingsLine(const ParamValues& params)
{
    QStringList settings;
    for (const ParamValues::Entry& entry : params.entries())
        settings.append(QStringLiteral("%1=%2").arg(entry.first, settingText(entry.second)));
    return settings.join(u' ');
}

Json settingsJson(const ParamValues& params)
{
    Json object = Json::object();
    for (const ParamValues::Entry& entry : params.entries()) {
        // Whole settings stay JSON integers, so 5 is written as 5 and not as 5.0.
        if (entry.second.isInteger())
            object[toStdString(entry.first)] = entry.second.toInt();
        else
            object[toStdString(entry.first)] = entry.second.toDouble();
    }
    return object;
}

// Of two outcomes, the one that takes precedence.
RunOutcome foremost(RunOutcome a, RunOutcome b)
{
    // The smaller enumerator wins, so the order in which RunOutcome declares its values is the
    // precedence. Reordering them changes exit codes.
    return std::min(a, b);
}

// An absent text becomes null, so that the key is still there for whoever reads the object.
Json textOrNull(const std::optional<QString>& text)
{
    return text ? Json(toStdString(*text)) : Json(nullptr);
}

// The figures as writeRunFigures gives them in JSON, taken into the end-of-run object.
Json figuresJson(const AnalysisRun& run, const ReportOutput& output)
{
    QString text;
    QTextStream stream(&text);
    // Writes through the same function as the plain report, into a string, and parses it back, so
    // the figures have one source. Text that does not parse gives null and leaves the rest of the
    // object intact.
    writeRunFigures(run, ReportOutput{output.s, true, stream, output.err});
    stream.flush();
    try {
        return Json::parse(toStdString(text));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// These names go into the JSON as "outcome" and are not translated; a script that matches on them
// breaks if one changes.
QString runOutcomeName(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::interrupted:
        return QStringLiteral("interrupted");
    case RunOutcome::linkFailed:
        return QStringLiteral("link_failed");
    case RunOutcome::benchRefused:
        return QStringLiteral("bench_refused");
    case RunOutcome::limitCut:
        return QStringLiteral("limit_cut");
    case RunOutcome::finished:
        return QStringLiteral("finished");
    }
    Q_UNREACHABLE();
}

ExitCode exitCodeOf(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::interrupted:
        return ExitCode::interrupted;
    case RunOutcome::linkFailed:
        return ExitCode::linkFailed;
    case RunOutcome::benchRefused:
        return ExitCode::benchRefused;
    case RunOutcome::limitCut:
        return ExitCode::limitCut;
    case RunOutcome::finished:
        return ExitCode::done;
    }
    Q_UNREACHABLE();
}

// Prints what would run without touching the bench. Bench and profile names come from the plan
// alone: when they are left out, the text form says so in words and the JSON holds null.
void describeRun(const RunPlan& plan, const ReportOutput& output)
{
    const S& s = output.s;
    const QString bench = plan.bench.value_or(cliText(s, CliText::onlyBench));
    const QString profile = plan.profile.value_or(cliText(s, CliText::activeProfile));
    if (output.json) {
        Json object = Json::object();
        object["outcome"] = "not_run";
        object["exitCode"] = exitStatus(ExitCode::done);
        object["program"] = toStdString(analyzeModeName(plan.mode));
        object["settings"] = settingsJson(plan.params);
        object["bench"] = textOrNull(plan.bench);
        object["profile"] = textOrNull(plan.profile);
        object["testName"] = toStdString(plan.testName);
        object["conditions"] = plan.conditions.isEmpty() ? Json(nullptr) : plan.conditions.toJson();
        output.out << toQString(object.dump(2)) << '\n';
        output.out.flush();
        return;
    }
    output.out << cliWouldRun(s, procedureTitle(s, plan.mode), bench, profile) << '\n';
    output.out << settingsLine(plan.params) << '\n';
    // Some settings give no estimate; the line is then left out.
    if (const std::optional<double> seconds =
            ProcedureSpec::of(plan.mode).estimateSeconds(plan.params))
        output.out << formatSpan(s, *seconds) << '\n';
    if (!plan.testName.isEmpty())
        output.out << cliTestName(s, plan.testName) << '\n';
    for (const auto& [label, value] : conditionRows(s, plan.conditions, output.units))
        output.out << label << QStringLiteral(": ") << value << '\n';
    output.out << cliText(s, CliText::dryRunHint) << '\n';
    output.out.flush();
}

ProgramRun::ProgramRun(AppComposition& app, BleCentral& central, Clock& clock, RunPlan plan,
                       const ReportOutput& output, QTextStream& notes, int terminalColumns)
    : m_state(app.appState()), m_device(app.device()), m_central(central), m_clock(clock),
      m_plan(std::move(plan)), m_output(output), m_notes(notes),
      m_progress(notes, output.s, terminalColumns, output.units)
{
    // The state keeps a pointer to a member of this object, so the destructor must take it back
    // before the member goes.
    m_state.setQuestions(&m_questions);
}

ProgramRun::~ProgramRun()
{
    m_state.setQuestions(nullptr);
}

void ProgramRun::interrupt()
{
    // Only the first call has an effect. It stops nothing itself: follow() wakes through the
    // recheck, while prepare() and arm() look at the flag once their current exchange with the
    // bench is over.
    if (m_interrupted)
        return;
    m_interrupted = true;
    m_progress.note(cliText(m_output.s, CliText::stopRequested));
    // A copy: the wait it ends drops the member while this runs.
    if (const std::function<void()> recheck = m_recheck)
        recheck();
}

void ProgramRun::fail(const QString& message)
{
    // Ends the moving progress line first, so that the error does not run into it.
    m_progress.finish();
    m_output.err << QStringLiteral("corvane: ") << message << '\n';
    m_output.err.flush();
}

// Waits until the condition holds and returns true, or returns false at the timeout; without a
// timeout it waits as long as it takes. An interrupt makes it look again but does not end it, so a
// wait that Ctrl+C should end must name m_interrupted in its condition. follow() does; disarm()
// does not.
QCoro::Task<bool> ProgramRun::waitFor(std::function<bool()> condition,
                                      std::optional<qint64> timeoutMs)
{
    if (condition())
        co_return true;
    const Completion<bool> done;
    const auto recheck = [done, condition] {
        if (condition())
            done.resolve(true);
    };
    // The condition is looked at again on these four signals and on an interrupt. One that depends
    // on anything else could come true unnoticed.
    for (const auto signal : {&AppState::armedChanged, &AppState::sessionChanged,
                              &AppState::runChanged, &AppState::benchStatusChanged})
        done.watch(QObject::connect(&m_state, signal, &m_state, recheck));
    const Timer deadline =
        timeoutMs ? m_clock.singleShot(*timeoutMs, [done] { done.resolve(false); }) : Timer();
    // One wait at a time: a second would overwrite the first one's recheck. Cleared after the
    // wait, so that a later interrupt does not reach a finished one.
    m_recheck = recheck;
    const bool held = co_await done;
    m_recheck = nullptr;
    co_return held;
}

QCoro::Task<ExitCode> ProgramRun::execute()
{
    std::optional<RunOutcome> early = co_await connect();
    if (!early)
        early = co_await prepare();
    if (!early)
        early = co_await arm();
    // An early end still disarms, because the arm command may have gone out before the failure;
    // disarm() returns at once when it has not. A usage failure, such as an unknown profile,
    // decides the exit code over the outcome.
    if (early || m_usageFailure) {
        RunOutcome outcome = early.value_or(RunOutcome::interrupted);
        if (!co_await disarm())
            outcome = foremost(outcome, RunOutcome::benchRefused);
        co_await disconnect();
        co_return m_usageFailure.value_or(exitCodeOf(outcome));
    }
    RunOutcome outcome = co_await follow();
    // The end of the program is told before the disarming, in the order it happens. The report
    // waits for the disarm, since a motor that stays armed can change the outcome and with it the
    // exit code in the JSON.
    announce(outcome);
    // A motor the bench keeps armed is a refusal whatever the program did.
    if (!co_await disarm())
        outcome = foremost(outcome, RunOutcome::benchRefused);
    const ExitCode code = report(outcome);
    co_await disconnect();
    co_return code;
}

QCoro::Task<std::optional<RunOutcome>> ProgramRun::connect()
{
    const BenchConnection connection{
        m_central,
        m_clock,
        m_device,
        m_output.s,
        [this](const QString& text) { m_progress.note(text); },
        [this](const QString& message) { fail(message); },
        [this] { return m_interrupted; },
    };
    const BenchReach reach = co_await connection.reach(m_plan.bench);
    m_benchTitle = reach.benchTitle;
    if (!reach.failure)
        co_return std::nullopt;
    switch (*reach.failure) {
    case BenchReachFailure::interrupted:
        co_return RunOutcome::interrupted;
    case BenchReachFailure::severalBenches:
        // The outcome returned here only ends the run early; execute() takes the exit code from
        // m_usageFailure, so the caller sees bad usage and not a lost link.
        m_usageFailure = ExitCode::badUsage;
        co_return RunOutcome::linkFailed;
    case BenchReachFailure::linkFailed:
        co_return RunOutcome::linkFailed;
    }
    Q_UNREACHABLE();
}

QCoro::Task<std::optional<RunOutcome>> ProgramRun::prepare()
{
    const S& s = m_output.s;
    if (m_plan.profile) {
        std::optional<MotorProfile> wanted;
        QStringList names;
        // Gathers every name for the error text while it searches. The match is exact, case
        // included, and of two profiles with the same name the later one is taken.
        for (const MotorProfile& profile : m_state.profiles()) {
            names.append(profile.name);
            if (profile.name == *m_plan.profile)
                wanted = profile;
        }
        if (!wanted) {
            fail(cliUnknownProfile(s, *m_plan.profile,
                                   names.isEmpty() ? cliText(s, CliText::scanNone)
                                                   : names.join(QStringLiteral(", "))));
            m_usageFailure = ExitCode::badUsage;
            co_return RunOutcome::benchRefused;
        }
        try {
            co_await m_state.setActiveProfile(*wanted);
        } catch (const BenchRefusedException& refusal) {
            fail(cliBenchRefused(s, refusal.message()));
            co_return RunOutcome::benchRefused;
        } catch (const std::exception& error) {
            fail(cliConnectFailed(s, QString::fromUtf8(error.what())));
            co_return RunOutcome::linkFailed;
        }
    }
    // The order matters: the mode first, then the reset, then the plan's own settings. A reset
    // after the loop would wipe what the loop has set.
    m_state.setMode(m_plan.mode);
    m_state.resetProcedureParams();
    for (const ParamValues::Entry& entry : m_plan.params.entries())
        m_state.setParam(entry.first, entry.second);
    m_state.setTestName(m_plan.testName);
    m_state.setTestConditions(m_plan.conditions, ConditionsKept::thisSessionOnly);
    // Catches an interrupt that came while the profile was being set, before the motor is armed.
    co_return m_interrupted ? std::optional(RunOutcome::interrupted) : std::nullopt;
}

QCoro::Task<std::optional<RunOutcome>> ProgramRun::arm()
{
    const S& s = m_output.s;
    // Set before the command goes out, not after it succeeds: if the answer is lost or is a
    // refusal, disarm() must still send its command.
    m_armSent = true;
    ArmOutcome outcome = ArmOutcome::unconfirmed;
    try {
        outcome = co_await m_state.armConfirmed();
    } catch (const BenchRefusedException& refusal) {
        fail(cliBenchRefused(s, refusal.message()));
        co_return RunOutcome::benchRefused;
    } catch (const std::exception& error) {
        fail(cliConnectFailed(s, QString::fromUtf8(error.what())));
        co_return RunOutcome::linkFailed;
    }
    // Asked before the outcome, so that a link lost while arming is reported as such and not as a
    // bench that did not arm.
    if (!m_device.isConnected()) {
        fail(cliText(s, CliText::linkLost));
        co_return RunOutcome::linkFailed;
    }
    if (outcome != ArmOutcome::armed) {
        fail(cliText(s, CliText::benchDidNotArm));
        co_return RunOutcome::benchRefused;
    }
    m_armConfirmed = true;
    m_progress.note(cliText(s, CliText::benchArmed));
    // An interrupt during arming ends here with the motor armed; execute() then disarms it without
    // starting the program.
    co_return m_interrupted ? std::optional(RunOutcome::interrupted) : std::nullopt;
}

QCoro::Task<RunOutcome> ProgramRun::follow()
{
    const S& s = m_output.s;
    // Starts the program before the signals below are connected. Whatever changed in between is
    // picked up by the direct calls to followRecordingFault() and snapshot(), and a program that
    // ended at once passes straight through the wait.
    m_state.startCurrentProcedure();
    const std::optional<double> expected =
        ProcedureSpec::of(m_plan.mode).estimateSeconds(m_plan.params);
    m_progress.note(cliRunning(s, procedureTitle(s, m_plan.mode), m_benchTitle, profileTitle(),
                               expected ? formatSpan(s, *expected) : QStringLiteral("—")));
    if (!m_plan.testName.isEmpty())
        m_progress.note(cliTestName(s, m_plan.testName));
    if (!m_state.loadCellTaredSinceConnecting())
        m_progress.note(loadCellNotTaredWarning(s));
    // The progress line moves with the live samples, at the pace the feed hands them over.
    const QMetaObject::Connection progress =
        QObject::connect(&m_state.liveFeed(), &LiveFeed::samplesArrived, &m_state,
                         [this] { m_progress.show(snapshot()); });
    const QMetaObject::Connection storage = QObject::connect(
        &m_state, &AppState::runChanged, &m_state, [this] { followRecordingFault(); });
    followRecordingFault();
    if (m_state.analyzing())
        m_progress.show(snapshot());
    // The state stops the program at the bench's fault, as at any other end of its own.
    co_await waitFor([this] { return !m_state.analyzing() || m_interrupted; }, std::nullopt);
    // Both lambdas hold this, and a late sample would draw the progress line again after it was
    // finished.
    QObject::disconnect(progress);
    QObject::disconnect(storage);
    // The wait has no timeout, so a program still running here means that the interrupt ended it.
    if (m_state.analyzing()) {
        // The runner ends the program and puts the throttle back to idle.
        m_state.stopAnalysis();
    }
    m_progress.finish();
    co_return outcomeOfRun();
}

// The interrupt is asked first, because stopping the program leaves an end cause of its own.
// Otherwise the cause decides: low voltage, for one, counts as limitCut, and nothing measured as
// benchRefused. A run without a cause is taken as stopped by the bench, so it never passes for
// finished.
RunOutcome ProgramRun::outcomeOfRun() const
{
    if (m_interrupted)
        return RunOutcome::interrupted;
    switch (m_state.runEnd().value_or(RunEndCause::stoppedByBench)) {
    case RunEndCause::stoppedByOperator:
        return RunOutcome::interrupted;
    case RunEndCause::linkLost:
        return RunOutcome::linkFailed;
    case RunEndCause::limitCut:
    case RunEndCause::benchLimitCut:
    case RunEndCause::lowVoltage:
        return RunOutcome::limitCut;
    case RunEndCause::finished:
        return RunOutcome::finished;
    case RunEndCause::benchFault:
    case RunEndCause::benchRefusedThrottle:
    case RunEndCause::nothingMeasured:
    case RunEndCause::stoppedByBench:
        return RunOutcome::benchRefused;
    }
    Q_UNREACHABLE();
}

// Words for the causes that outcomeOfRun() turns into benchRefused. The default covers
// stoppedByBench and a missing cause.
QString ProgramRun::refusalText() const
{
    const S& s = m_output.s;
    switch (m_state.runEnd().value_or(RunEndCause::stoppedByBench)) {
    case RunEndCause::benchFault:
        return cliText(s, CliText::benchFaulted);
    case RunEndCause::benchRefusedThrottle:
        return runEndReasonText(s, RunEndReason::benchRefusedThrottle);
    case RunEndCause::nothingMeasured:
        return cliText(s, CliText::nothingMeasured);
    default:
        return cliText(s, CliText::benchStoppedMotor);
    }
}

void ProgramRun::followRecordingFault()
{
    const std::optional<QString>& fault = m_state.recordingFault();
    // The state signals run changes for many reasons, so a fault is told only when it differs from
    // the last one shown. For none, X, X, none the error comes once and the recovery once.
    if (fault == m_shownFault)
        return;
    if (fault)
        fail(samplesNotReachingDiskText(m_output.s, *fault));
    else if (m_state.recording())
        m_progress.note(samplesReachDiskAgainText(m_output.s));
    m_shownFault = fault;
}

ProgressSnapshot ProgramRun::snapshot() const
{
    // Parts the state does not have yet, such as the task or a first sample, keep the snapshot's
    // defaults.
    ProgressSnapshot snapshot;
    if (const std::optional<RunTask> task = m_state.runTask()) {
        snapshot.elapsedSeconds = task->elapsedSeconds();
        snapshot.expectedSeconds = task->expectedSeconds();
    }
    if (!m_state.history().samples().empty())
        snapshot.latest = m_state.history().samples().back();
    snapshot.limitCode = m_state.limitWarning();
    return snapshot;
}

QString ProgramRun::profileTitle() const
{
    return m_state.activeProfileName().value_or(QStringLiteral("—"));
}

// Returns false only when the state still shows the motor armed after the wait. True also covers
// the cases where no arm was sent or no link is left to send over, so it does not by itself prove
// that the motor was disarmed.
QCoro::Task<bool> ProgramRun::disarm()
{
    if (!m_device.isConnected() || !m_armSent)
        co_return true;
    const S& s = m_output.s;
    // Sent after a refused arm too, in case the bench armed after all; but only a motor that
    // was armed is said to be disarmed.
    const bool wasArmed = m_armConfirmed || m_state.armed();
    // A disarm without an answer is logged by the device; the bench's status decides.
    try {
        co_await m_state.disarm();
    } catch (const std::exception&) {
        // Said below, from the bench's refusal or its silence.
    }
    // The armed state decides, not the answer to the command. A second Ctrl+C through interrupt()
    // does not shorten this wait, which ends at the disarm, a lost link or confirmMs.
    co_await waitFor([this] { return !m_state.armed() || !m_device.isConnected(); }, confirmMs);
    if (m_state.armed()) {
        const std::optional<AckMessage>& refusal = m_state.lastRefusal();
        // The last refusal may belong to an earlier command, so its text is quoted only when it
        // names the disarm.
        if (refusal && refusal->command == DisarmCommand().wireName() && refusal->message)
            fail(cliBenchRefused(s, *refusal->message));
        fail(cliText(s, CliText::motorStillArmed));
        co_return false;
    }
    if (wasArmed)
        m_progress.note(cliText(s, CliText::disarmed));
    co_return true;
}

QCoro::Task<void> ProgramRun::disconnect()
{
    if (!m_device.isConnected())
        co_return;
    try {
        co_await m_device.disconnect();
    } catch (const std::exception&) {
        // The process ends next; the link goes with it.
    }
}

// Finished and interrupted are expected ends and go to the notes; the others are errors and go to
// err. It runs before the disarm, so it tells how the program ended and not whether the motor was
// disarmed.
void ProgramRun::announce(RunOutcome outcome)
{
    const S& s = m_output.s;
    switch (outcome) {
    case RunOutcome::finished:
        m_progress.note(cliText(s, CliText::finished));
        break;
    case RunOutcome::interrupted:
        m_progress.note(cliText(s, CliText::interrupted));
        break;
    case RunOutcome::linkFailed:
        fail(cliText(s, CliText::linkLost));
        break;
    case RunOutcome::benchRefused:
        fail(refusalText());
        break;
    case RunOutcome::limitCut:
        fail(runEndText(s, m_output.units, m_state.endReason(), m_state.endLimit())
                 .value_or(cliText(s, CliText::benchStoppedMotor)));
        break;
    }
}

// Settles the exit code, then writes the result. The code starts from the outcome, and a file
// failure replaces it only when it is still done: a finished run whose report cannot be saved
// gives fileFailed, while one cut by a limit stays limitCut.
ExitCode ProgramRun::report(RunOutcome outcome)
{
    const S& s = m_output.s;
    ExitCode code = exitCodeOf(outcome);
    const std::shared_ptr<const AnalysisRun> run = m_state.currentRun();
    // A run may exist without a single sample; it then gets no PDF and no figures in the text
    // form.
    const bool recorded = run && run->samples().count() > 0;
    const std::optional<ReportSave>& save = m_state.taskSave();
    std::optional<QString> reportPath;
    std::optional<QString> saveFailure;
    // Three cases: a saved report gives its path, a failed save gives its text, and no save at all
    // leaves both empty.
    if (save && save->saved())
        reportPath = save->reportPath;
    else if (save && save->failure)
        saveFailure = cliReportNotSaved(s, *save->failure, save->journalPath);
    // A run that ran its course is still a failure when its report is not on the disk.
    if (saveFailure && code == ExitCode::done)
        code = ExitCode::fileFailed;
    std::optional<QString> pdfPath;
    if (recorded && m_state.reportsFolder()) {
        // The PDF goes into the reports folder under the base name the state gives this run.
        const QString base = QDir(*m_state.reportsFolder()).filePath(m_state.reportFileBase(*run));
        if (m_plan.pdf) {
            // The exporter's own lines go to the notes and its JSON form is off, so that out holds
            // nothing but the object written below. A result other than 0 is a failure, and
            // pdfPath then stays empty.
            const int written =
                exportRun(*run, ExportTargets{base + QStringLiteral(".pdf"), {}},
                          ReportOutput{s, false, m_notes, m_output.err, m_output.units});
            if (written == 0)
                pdfPath = base + QStringLiteral(".pdf");
            else if (code == ExitCode::done)
                code = ExitCode::fileFailed;
        }
    }
    if (saveFailure)
        fail(*saveFailure);
    // The report is safe in the folder; the archive's failure is said, not an error of the run.
    std::optional<QString> archiveFailure;
    // Asked only when the report was saved; otherwise the save failure is the one to tell. The
    // exit code is left as it is.
    if (const ArchiveStatus& archive = m_state.archiveKeeper().status();
        reportPath && archive.failure)
        archiveFailure = archiveFailureText(s, *archive.failure);
    if (archiveFailure)
        fail(*archiveFailure);

    // Every key is written each time, with null for what is absent. exitCode is the value returned
    // below, after the file failures were counted in, so it can differ from what outcome alone
    // suggests: finished with the code of fileFailed.
    if (m_output.json) {
        Json object = Json::object();
        object["outcome"] = toStdString(runOutcomeName(outcome));
        object["exitCode"] = exitStatus(code);
        object["program"] = toStdString(analyzeModeName(m_plan.mode));
        object["settings"] = settingsJson(m_plan.params);
        object["bench"] = toStdString(m_benchTitle);
        object["profile"] = textOrNull(m_state.activeProfileName());
        object["report"] = textOrNull(reportPath);
        object["reportError"] = textOrNull(saveFailure);
        object["archiveError"] = textOrNull(archiveFailure);
        object["pdf"] = textOrNull(pdfPath);
        // Depends on the run alone and not on its samples, unlike the text form below.
        object["figures"] = run ? figuresJson(*run, m_output) : Json(nullptr);
        m_output.out << toQString(object.dump(2)) << '\n';
        m_output.out.flush();
        return code;
    }
    if (recorded)
        writeRunFigures(*run, m_output);
    // When samples were recorded but the report was not saved, neither line is printed: the
    // failure has already gone to err, and "nothing recorded" would be untrue.
    if (reportPath)
        m_output.out << cliReportPath(s, *reportPath) << '\n';
    else if (!recorded)
        m_output.out << cliText(s, CliText::nothingRecorded) << '\n';
    if (pdfPath)
        m_output.out << cliPdfPath(s, *pdfPath) << '\n';
    m_output.out.flush();
    return code;
}

} // namespace corvane::cli
