#pragma once

#include "cli/reports/report_commands.h"
#include "cli_questions.h"
#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "domain/test_conditions.h"
#include "exit_code.h"
#include "run_progress.h"

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <qcoro/qcorotask.h>

namespace corvane {
class AnalysisRun;
class AppComposition;
class AppState;
class BleCentral;
class Clock;
class DeviceClient;
} // namespace corvane

namespace corvane::cli {

// A program to run, its settings already checked.
struct RunPlan {
    AnalyzeMode mode = AnalyzeMode::sweep;
    ParamValues params;
    std::optional<QString> bench;
    std::optional<QString> profile;
    QString testName;
    bool pdf = false;
    // Used for this run alone: what the window remembers stays as it was.
    TestConditions conditions;
};

// How a run ended, in the order of their precedence when several apply.
enum class RunOutcome { interrupted, linkFailed, benchRefused, limitCut, finished };

// The outcome's name in JSON output: "interrupted", "link_failed", "bench_refused",
// "limit_cut", "finished".
QString runOutcomeName(RunOutcome outcome);
ExitCode exitCodeOf(RunOutcome outcome);

// Says what `run` would do, without connecting: program, settings, bench and profile.
void describeRun(const RunPlan& plan, const ReportOutput& output);

// `run --arm`: finds the bench, connects, selects the profile, arms, starts the program
// through the application state as the window does, follows it to its end with live
// progress, idles and disarms the motor, and reports the figures and the stored report.
class ProgramRun {
public:
    // How long the bench's status may take to confirm a disarm (an arm's is the state's).
    static constexpr qint64 confirmMs = 3'000;

    // `notes` is where progress and messages go: stdout, or stderr when stdout holds JSON;
    // `terminalColumns` is its terminal's width, 0 when it is no terminal.
    ProgramRun(AppComposition& app, BleCentral& central, Clock& clock, RunPlan plan,
               const ReportOutput& output, QTextStream& notes, int terminalColumns);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    QCoro::Task<ExitCode> execute();
    // Ctrl+C or SIGTERM: the program stops, the motor goes to idle and is disarmed, and what
    // was recorded is kept. Safe to call at any point, more than once.
    void interrupt();

private:
    QCoro::Task<std::optional<RunOutcome>> connect();
    QCoro::Task<std::optional<RunOutcome>> prepare();
    QCoro::Task<std::optional<RunOutcome>> arm();
    QCoro::Task<RunOutcome> follow();
    RunOutcome outcomeOfRun() const;
    // Why the run counts as refused by the bench, for the operator.
    QString refusalText() const;
    // Disarms after an arm was sent; false when the motor is still armed afterwards.
    QCoro::Task<bool> disarm();
    QCoro::Task<void> disconnect();
    // True once `condition` holds, read again whenever the state announces a change of the
    // armed state, the session, the run or the bench's status, or an interrupt comes; false
    // when `timeoutMs` runs out first (none: no deadline).
    QCoro::Task<bool> waitFor(std::function<bool()> condition, std::optional<qint64> timeoutMs);
    // Says how the program ended, before the motor is disarmed.
    void announce(RunOutcome outcome);
    // The figures, the stored report and the PDF, after the disarm; the process's exit code.
    ExitCode report(RunOutcome outcome);
    // Says at once when the run's samples stop reaching the disk, and when they reach it again.
    void followRecordingFault();
    ProgressSnapshot snapshot() const;
    QString profileTitle() const;
    void fail(const QString& message);

    AppState& m_state;
    DeviceClient& m_device;
    CliQuestions m_questions;
    BleCentral& m_central;
    Clock& m_clock;
    RunPlan m_plan;
    const ReportOutput& m_output;
    QTextStream& m_notes;
    ProgressDisplay m_progress;
    QString m_benchTitle;
    bool m_interrupted = false;
    // An arm was asked for: whatever the bench's status says yet, a disarm must follow.
    bool m_armSent = false;
    // The bench's status said armed after the arm: only then is a disarm announced.
    bool m_armConfirmed = false;
    std::optional<ExitCode> m_usageFailure;
    std::optional<QString> m_shownFault;
    // Reads the current wait's condition again.
    std::function<void()> m_recheck;
};

} // namespace corvane::cli
