/*
 * Turns one parsed command line into an exit code. execute() wraps dispatch(), which prints help
 * or hands over to the command; an armed run and a load cell check each build an AppComposition
 * that lives as long as they do, while the report and archive commands return without suspending.
 * interrupt() sets m_interrupted, which a scan polls, and passes the stop on to the run or check
 * whose pointer is set. runToEnd() drives the resulting task, on the event loop or by stepping a
 * virtual clock.
 */
#include "cli_app.h"

#include "archive_commands.h"
#include "archive_option_preferences.h"
#include "cli/reports/terminal_text.h"
#include "domain/report_naming.h"
#include "help_text.h"
#include "l10n/cli_texts.h"
#include "load_cell_check_command.h"
#include "log_follower.h"
#include "platform/manual_clock.h"
#include "program_run.h"
#include "program_settings_check.h"
#include "scan_command.h"
#include "state/app_composition.h"
#include "state/archive_keeper.h"
#include "state/export_settings.h"
#include "state/locale_provider.h"
#include "state/report_store.h"
#include "state/unit_settings.h"
#include "state/virtual_bench_choice.h"

#include <memory>
#include <optional>

#include <QCoreApplication>

namespace corvane::cli {

namespace {

// Virtual time moves this far per step: fine enough for the runner's 100 ms tick and the
// bench's 50 ms samples to keep their order and spacing.
constexpr qint64 virtualStepMs = 20;
// Events of the real event loop are looked at every this many steps.
constexpr int stepsPerEventCheck = 10;

// The task is taken by value, so this coroutine's frame owns it until it ends. The result is
// written through a pointer, so its target must outlive the coroutine.
QCoro::Task<void> keepResult(QCoro::Task<ExitCode> task, std::optional<ExitCode>* result)
{
    *result = co_await std::move(task);
}

} // namespace

const S& catalogueFor(const CommonOptions& options, Preferences& preferences)
{
    if (options.language)
        return *options.language == Language::russian ? S::russian() : S::english();
    const LocaleProvider choice(preferences);
    // Reached only without --lang; the stored choice is resolved against the system's locale here,
    // so a --lang given never reads the preferences.
    return lookupS(choice.resolve(QLocale::system()));
}

DisplayUnits unitsFor(const CommonOptions& options, Preferences& preferences)
{
    // The argument of value_or is worked out even when --units was given, so the preferences are
    // read either way.
    return options.units.value_or(UnitSettings(preferences).units());
}

// `line` is moved from first, so the later initialisers read m_line. This relies on the members'
// order in the class: m_line has to stay declared before m_reportOutput.
CliApp::CliApp(CommandLine line, CliEnvironment& environment, CliOutput output)
    : m_line(std::move(line)), m_environment(environment),
      m_output(output), m_reportOutput{output.s, m_line.common.json, output.out, output.err,
                                       unitsFor(m_line.common, environment.preferences())}
{
    // The wrapper keeps a reference to the environment's preferences, so the environment must
    // outlive this object.
    if (m_line.common.archive)
        m_archiveOption = std::make_unique<ArchiveOptionPreferences>(m_environment.preferences(),
                                                                     *m_line.common.archive);
}

// Defined here because the header only declares Preferences, and the unique_ptr needs the complete
// type to delete it.
CliApp::~CliApp() = default;

QString CliApp::reportsFolder() const
{
    return m_line.common.reportsFolder.value_or(ReportStore::defaultFolder());
}

void CliApp::interrupt()
{
    // Set first and never cleared: a command that has not started yet finds the flag and stops
    // itself, even if neither pointer is set.
    m_interrupted = true;
    if (m_programRun)
        m_programRun->interrupt();
    if (m_loadCellCheck)
        m_loadCellCheck->interrupt();
}

void CliApp::usageError(const QString& message)
{
    m_output.err << QStringLiteral("corvane: ") << message << ' '
                 << cliUsage(m_output.s, synopsis(m_line.command)) << '\n';
    m_output.err.flush();
}

QCoro::Task<ExitCode> CliApp::execute()
{
    // A failure that escapes a command would otherwise end only the coroutine, and the
    // event loop driving it would wait for ever for an exit code. A run's application is
    // taken down on the way here, which closes the link to the bench.
    try {
        co_return co_await dispatch();
    } catch (const std::exception& error) {
        co_return unexpectedError(QString::fromUtf8(error.what()));
    } catch (...) {
        // What was thrown is no std::exception and carries no text, so the detail stays empty.
        co_return unexpectedError(QString());
    }
}

ExitCode CliApp::unexpectedError(const QString& detail)
{
    m_output.err << QStringLiteral("corvane: ")
                 << terminalText(cliUnexpectedError(m_output.s, detail)) << '\n';
    m_output.err.flush();
    return ExitCode::unexpected;
}

QCoro::Task<ExitCode> CliApp::dispatch()
{
    // A line without a command gets the general help. The folder shown is the default one, even
    // when --reports names another.
    if (m_line.help || !m_line.command) {
        m_output.out << helpText(m_output.s, m_line.command, ReportStore::defaultFolder());
        m_output.out.flush();
        co_return ExitCode::done;
    }
    // Without a default case a compiler can warn when a new command is not handled here.
    switch (*m_line.command) {
    case CliCommand::scan:
        co_return co_await scanCommand(m_environment.central(), m_environment.clock(),
                                       m_line.scanSeconds, m_reportOutput,
                                       [this] { return m_interrupted; });
    case CliCommand::run:
        co_return co_await run();
    case CliCommand::checkLoadCell:
        co_return co_await checkLoadCell();
    case CliCommand::reports:
    case CliCommand::show:
    case CliCommand::exportReport:
    case CliCommand::compare:
    case CliCommand::steps:
    case CliCommand::tune:
        co_return static_cast<ExitCode>(reportCommand());
    case CliCommand::archive:
        co_return static_cast<ExitCode>(archiveCommand());
    }
    Q_UNREACHABLE();
}

Preferences& CliApp::preferences()
{
    // The choice is made on each call, so whoever asks through here sees the archive named by
    // --archive, if one was.
    return m_archiveOption ? *m_archiveOption : m_environment.preferences();
}

int CliApp::archiveCommand()
{
    // The keeper and its commands live for this one call; the keeper is declared first because the
    // commands work on it.
    ArchiveKeeper archive(preferences(), m_environment.clock());
    const ExportSettings exportSettings(preferences());
    ArchiveCommands commands(archive, m_environment.clock(), exportSettings.naming(),
                             reportsFolder(), m_reportOutput);
    return commands.execute(m_line.archive);
}

int CliApp::reportCommand()
{
    // The at(0) calls below need a report in the list. The parser sees to that: it refuses show,
    // export, steps and tune without one, and compare with fewer than two.
    const QString folder = reportsFolder();
    switch (*m_line.command) {
    case CliCommand::reports:
        return listReports(folder, m_reportOutput);
    case CliCommand::show:
        return showReport(folder, m_line.reports.at(0), m_reportOutput);
    case CliCommand::exportReport:
        return exportReport(folder, m_line.reports.at(0),
                            ExportTargets{m_line.pdfPath, m_line.csvPath}, m_reportOutput);
    case CliCommand::compare:
        return compareReports(folder, m_line.reports, m_reportOutput);
    case CliCommand::steps:
        return stepsReport(folder, m_line.reports.at(0), m_line.csvPath, m_reportOutput);
    case CliCommand::tune:
        return tuneReport(folder, m_line.reports.at(0), m_line.tune.settings,
                          TuneFiles{m_line.tune.ardupilotPath, m_line.tune.px4Path},
                          m_reportOutput);
    // dispatch() sends these elsewhere; they are listed so that the switch names every command.
    case CliCommand::scan:
    case CliCommand::run:
    case CliCommand::checkLoadCell:
    case CliCommand::archive:
        break;
    }
    Q_UNREACHABLE();
}

QCoro::Task<ExitCode> CliApp::run()
{
    // A reference into m_line, which stays valid across the suspensions below as long as this
    // object lives.
    const RunOptions& options = m_line.run;
    // Every setting is checked before anything is connected or created.
    const QString testName = options.testName.value_or(QString()).trimmed();
    // Measured after trimming, so blanks around the name do not count towards the limit.
    if (testName.size() > ReportNaming::maxTestNameLength) {
        usageError(
            cliTestNameTooLong(m_output.s, testName.size(), ReportNaming::maxTestNameLength));
        co_return ExitCode::badUsage;
    }
    const std::variant<ParamValues, QString> checked =
        checkProgramSettings(m_output.s, options.mode, options.settings);
    if (const QString* error = std::get_if<QString>(&checked)) {
        usageError(*error);
        co_return ExitCode::badUsage;
    }
    // The error alternative has returned above, so std::get cannot throw here.
    RunPlan plan{options.mode,      std::get<ParamValues>(checked),
                 options.bench,     options.profile,
                 testName,          options.pdf,
                 options.conditions};
    // Without --arm the checked plan is only described: no application is built and no bench is
    // searched for.
    if (!options.arm) {
        describeRun(plan, m_reportOutput);
        co_return ExitCode::done;
    }

    AppComposition app(m_environment.clock(), m_environment.central(), preferences(),
                       reportsFolder(), ReportsReading::atOnce, m_environment.reportWriter());
    // Declared after `app`, whose state it follows, so that it is destroyed before it.
    std::unique_ptr<LogFollower> log;
    if (m_line.common.log)
        log = std::make_unique<LogFollower>(app.appState(), m_output.err);
    // With --json the progress goes to the error stream, which keeps it out of the JSON on
    // standard output.
    QTextStream& notes = m_line.common.json ? m_output.err : m_output.out;
    ProgramRun programRun(app, m_environment.central(), m_environment.clock(), std::move(plan),
                          m_reportOutput, notes, m_output.progressColumns);
    m_programRun = &programRun;
    // Passes on an interrupt that came before m_programRun was set and so reached no run.
    if (m_interrupted)
        programRun.interrupt();
    const ExitCode code = co_await programRun.execute();
    // Cleared while programRun still exists: an interrupt during the sleep below then only sets
    // the flag.
    m_programRun = nullptr;
    // The run ends inside the bench's last answer: the application is taken down on a fresh
    // turn of the clock, not under the device client still handling that answer.
    co_await m_environment.clock().sleep(0);
    co_return code;
}

QCoro::Task<ExitCode> CliApp::checkLoadCell()
{
    AppComposition app(m_environment.clock(), m_environment.central(), m_environment.preferences(),
                       reportsFolder(), ReportsReading::atOnce, m_environment.reportWriter());
    // Only an environment with a virtual bench gives a hand. It is installed before the command is
    // built, so the check can place its mass from the start.
    if (const std::function<void(double)> hand = m_environment.massHand()) {
        VirtualBenchChoice& virtualBench = app.virtualBench();
        virtualBench.markInUse();
        virtualBench.setMassHand(hand);
    }
    std::unique_ptr<LogFollower> log;
    if (m_line.common.log)
        log = std::make_unique<LogFollower>(app.appState(), m_output.err);
    QTextStream& notes = m_line.common.json ? m_output.err : m_output.out;
    LoadCellCheckCommand command(app, m_environment.central(), m_environment.clock(),
                                 m_line.loadCell, m_reportOutput, notes);
    m_loadCellCheck = &command;
    // Same order as in run(): the pointer first, then the interrupt that may have come before it.
    if (m_interrupted)
        command.interrupt();
    const ExitCode code = co_await command.execute();
    m_loadCellCheck = nullptr;
    // As after a run: the application goes on a fresh turn of the clock.
    co_await m_environment.clock().sleep(0);
    co_return code;
}

ExitCode runToEnd(QCoro::Task<ExitCode> task, ManualClock* virtualClock)
{
    // In real time the event loop delivers timers and radio events, and this waits in it for the
    // result.
    if (!virtualClock)
        return QCoro::waitFor(std::move(task));
    std::optional<ExitCode> result;
    QCoro::Task<void> watched = keepResult(std::move(task), &result);
    // A task that finished without suspending has its result already, so no virtual time passes.
    // Otherwise each turn adds 20 ms, and steps 0, 10, 20 and so on look at the event loop, that
    // is, once per 200 ms of virtual time.
    for (int step = 0; !result; ++step) {
        virtualClock->advance(virtualStepMs);
        if (step % stepsPerEventCheck == 0)
            QCoreApplication::processEvents();
    }
    return *result;
}

} // namespace corvane::cli
