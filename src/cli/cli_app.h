#pragma once

#include "cli/reports/report_commands.h"
#include "cli_environment.h"
#include "command_line.h"
#include "exit_code.h"

#include <memory>

#include <QString>
#include <QTextStream>
#include <qcoro/qcorotask.h>

namespace corvane {
class ManualClock;
class Preferences;
} // namespace corvane

namespace corvane::cli {

class LoadCellCheckCommand;
class ProgramRun;

// The catalogue of the --lang choice, else of the stored language preference, else of the
// system's language (English when the catalogue does not speak it).
const S& catalogueFor(const CommonOptions& options, Preferences& preferences);
// The units `--units` names, else the stored choice, else grams and degrees Celsius.
DisplayUnits unitsFor(const CommonOptions& options, Preferences& preferences);

// Streams and catalogue of one invocation, and the width of the terminal the progress goes
// to (0 when it goes to no terminal).
struct CliOutput {
    const S& s;
    QTextStream& out;
    QTextStream& err;
    int progressColumns = 0;
};

// One invocation of `corvane`, its command line already read: help, a report command, a
// scan or a run, on the given environment.
class CliApp {
public:
    CliApp(CommandLine line, CliEnvironment& environment, CliOutput output);
    ~CliApp();
    CliApp(const CliApp&) = delete;
    CliApp& operator=(const CliApp&) = delete;

    // Whatever the command meets, this ends: an error no command expected is printed on the
    // error stream and ends it with ExitCode::unexpected.
    QCoro::Task<ExitCode> execute();
    // SIGINT or SIGTERM: a run stops and disarms; a scan ends early.
    void interrupt();

    // The reports folder of this invocation: --reports, or the product's default.
    QString reportsFolder() const;

private:
    QCoro::Task<ExitCode> dispatch();
    ExitCode unexpectedError(const QString& detail);
    int reportCommand();
    int archiveCommand();
    // The environment's preferences, with the archive --archive names in place of the stored.
    Preferences& preferences();
    QCoro::Task<ExitCode> run();
    QCoro::Task<ExitCode> checkLoadCell();
    void usageError(const QString& message);

    CommandLine m_line;
    CliEnvironment& m_environment;
    CliOutput m_output;
    ReportOutput m_reportOutput;
    std::unique_ptr<Preferences> m_archiveOption;
    ProgramRun* m_programRun = nullptr;
    LoadCellCheckCommand* m_loadCellCheck = nullptr;
    bool m_interrupted = false;
};

// Drives `task` to its end: on the event loop in real time, or, with a virtual clock, by
// moving the clock on in small steps as fast as the machine allows, with the event loop's
// own events (a signal's notifier) handled between steps.
ExitCode runToEnd(QCoro::Task<ExitCode> task, ManualClock* virtualClock);

} // namespace corvane::cli
