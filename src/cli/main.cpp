// The `corvane` command line: reads the arguments, picks the language, builds the
// environment (the system's Bluetooth, or the virtual bench with --virtual), and runs one
// command to its end. SIGINT and SIGTERM stop a run safely; a second one ends the process.

#include "cli_app.h"
#include "command_line.h"
#include "exit_code.h"
#include "help_text.h"
#include "l10n/s.h"
#include "platform/settings_preferences.h"
#include "platform/signal_watcher.h"
#include "product_environment.h"

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>
#include <variant>

#include <QGuiApplication>
#include <QTextStream>

namespace {

using namespace corvane;

// The language of a usage error: the --lang asked for if it reads, else the stored choice,
// else the system's. Nothing is written.
const S& usageCatalogue(const QStringList& arguments)
{
    if (const std::optional<Language> asked = cli::languageAsked(arguments))
        return *asked == Language::russian ? S::russian() : S::english();
    const SettingsPreferences stored;
    const QLocale locale(
        stored.value(QStringLiteral("languageCode")).value_or(QLocale::system().name()));
    return isSupportedLocale(locale) ? lookupS(locale) : S::english();
}

// The width of the terminal `descriptor` writes to; 0 when it is no terminal.
int terminalColumns(int descriptor)
{
    if (isatty(descriptor) != 1)
        return 0;
    winsize size = {};
    if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace corvane::cli;

    // The PDF writer needs a GUI application for its fonts; a command line shows no window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("MotorTestBench"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::variant<CommandLine, UsageError> parsed = parseCommandLine(arguments);
    if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
        err << usageErrorText(usageCatalogue(arguments), *error) << '\n';
        return exitStatus(ExitCode::badUsage);
    }
    const CommandLine& line = std::get<CommandLine>(parsed);

    ProductEnvironment environment(line.common);
    const S& s = catalogueFor(line.common, environment.preferences());
    CliApp app(
        line, environment,
        CliOutput{s, out, err, terminalColumns(line.common.json ? STDERR_FILENO : STDOUT_FILENO)});
    const SignalWatcher signalWatcher(exitStatus(ExitCode::interrupted),
                                      [&app] { app.interrupt(); });
    return exitStatus(runToEnd(app.execute(), environment.virtualClock()));
}
