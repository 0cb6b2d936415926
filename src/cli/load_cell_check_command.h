#pragma once

#include "cli/reports/report_output.h"
#include "command_line.h"
#include "exit_code.h"

#include <functional>

#include <QTextStream>
#include <qcoro/qcorotask.h>

namespace corvane {
class AppComposition;
class BleCentral;
class Clock;
class LoadCellCheck;
} // namespace corvane

namespace corvane::cli {

// `check-load-cell --mass GRAMS`: finds and connects to the bench, runs the state's load-cell
// check as the window does, says each step when it comes (the mass is put on when the
// prompt asks for it), and reports the reading, its error and its warnings. The result is
// kept for the bench; nothing on the bench is changed but its tare.
class LoadCellCheckCommand {
public:
    // `notes` takes the prompts: stdout, or stderr when stdout holds JSON.
    LoadCellCheckCommand(AppComposition& app, BleCentral& central, Clock& clock,
                         LoadCellCheckOptions options, const ReportOutput& output,
                         QTextStream& notes);

    QCoro::Task<ExitCode> execute();
    // Ctrl+C or SIGTERM: the check stops and nothing is kept.
    void interrupt();

private:
    QCoro::Task<ExitCode> check();
    // Once the check is no longer running, or an interrupt comes.
    QCoro::Task<void> checkEnded();
    ExitCode report();
    QCoro::Task<void> disconnect();
    void note(const QString& text);
    void fail(const QString& message);

    AppComposition& m_app;
    LoadCellCheck& m_check;
    BleCentral& m_central;
    Clock& m_clock;
    LoadCellCheckOptions m_options;
    const ReportOutput& m_output;
    QTextStream& m_notes;
    QString m_lastNote;
    bool m_interrupted = false;
    std::function<void()> m_recheck;
};

} // namespace corvane::cli
