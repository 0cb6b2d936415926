/*
 * Parses the arguments into a CommandLine or into the first UsageError met. parseCommandLine()
 * finds the command word before anything else, since it decides which options exist and which take
 * a value; then it answers a call for help, and only after that does a Reader walk the arguments
 * from left to right. The Reader checks each value by itself as it stores it. Rules that span
 * several arguments wait for checkComplete(), so the order of the options does not matter to them.
 * The name tables serve both to read words and to give them back.
 */
#include "command_line.h"

#include "domain/invalid_argument_exception.h"
#include "state/load_cell_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QRegularExpression>

namespace corvane::cli {

namespace {

// The most motors an aircraft the hover figures describe has, and the widest output in µs.
constexpr int maxMotors = 64;
constexpr int maxPwm = 3000;
// The most runs one comparison holds, as on the compare page.
constexpr qsizetype mostComparedRuns = 6;

// One row ties a command's word to its enumerator. The table is searched by word while parsing and
// by enumerator in commandName().
struct CommandEntry {
    const char* name;
    CliCommand command;
};

// A command without a row cannot be typed, and commandName() would run into its Q_UNREACHABLE for
// it. The size is written out, so a new row needs the number raised too.
constexpr std::array<CommandEntry, 10> commands{{
    {"scan", CliCommand::scan},
    {"run", CliCommand::run},
    {"reports", CliCommand::reports},
    {"show", CliCommand::show},
    {"export", CliCommand::exportReport},
    {"compare", CliCommand::compare},
    {"steps", CliCommand::steps},
    {"tune", CliCommand::tune},
    {"check-load-cell", CliCommand::checkLoadCell},
    {"archive", CliCommand::archive},
}};

struct ArchiveActionEntry {
    const char* name;
    ArchiveAction action;
};

// `show` and `export` are also commands of their own. There is no clash: this table is asked only
// for the first word after `archive`.
constexpr std::array<ArchiveActionEntry, 5> archiveActions{{
    {"list", ArchiveAction::list},
    {"show", ArchiveAction::show},
    {"import", ArchiveAction::import},
    {"restore", ArchiveAction::restore},
    {"export", ArchiveAction::exportRun},
}};

// The match is exact, case included: `List` gives nullopt, which the caller reports as an unknown
// action.
std::optional<ArchiveAction> archiveActionByName(const QString& name)
{
    for (const ArchiveActionEntry& entry : archiveActions) {
        if (name == QLatin1String(entry.name))
            return entry.action;
    }
    return std::nullopt;
}

// The options of `archive` and the action each belongs to.
struct ArchiveOptionEntry {
    const char* option;
    ArchiveAction action;
};

// Three places read this table: the search for the command word, takesValue() and
// checkArchiveComplete(). A new row also needs a branch in takeArchiveValue(), where an option not
// named falls to the last else and is stored as the folder.
constexpr std::array<ArchiveOptionEntry, 5> archiveOptions{{
    {"--search", ArchiveAction::list},
    {"--program", ArchiveAction::list},
    {"--device", ArchiveAction::list},
    {"--since", ArchiveAction::list},
    {"--dir", ArchiveAction::exportRun},
}};

// nullopt means that the option is none of the archive's; an option of another action still gives
// a value here, and checkArchiveComplete() sorts that out.
std::optional<ArchiveAction> archiveOptionAction(const QString& option)
{
    for (const ArchiveOptionEntry& entry : archiveOptions) {
        if (option == QLatin1String(entry.option))
            return entry.action;
    }
    return std::nullopt;
}

// What a usage error may repeat of a mistyped archive location: a password typed into it
// stays off the terminal and out of the logs that keep it.
QString withoutPassword(const QString& location)
{
    static const QRegularExpression password(QStringLiteral("^([a-z]+://[^:@/]*):[^@/]*@"));
    QString shown = location;
    return shown.replace(password, QStringLiteral("\\1:…@"));
}

// Words are compared exactly, so `Run` is no command.
std::optional<CliCommand> commandByName(const QString& name)
{
    for (const CommandEntry& entry : commands) {
        if (name == QLatin1String(entry.name))
            return entry.command;
    }
    return std::nullopt;
}

// A lone `-` counts as a positional argument. By itself `-5` is an option, but valueOf() takes it
// as a value without this test, so `--air-temp -5` hands on the text `-5`.
bool isOption(const QString& argument)
{
    return argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
}

bool isHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

// Options whose value is always the next argument, whatever the command: the search for the
// command word skips their values.
bool alwaysTakesValue(const QString& option)
{
    // --pdf is not listed because it depends on the command: for run it is a flag, for export it
    // takes a path.
    static const QStringList options{
        QStringLiteral("--reports"),   QStringLiteral("--lang"),     QStringLiteral("--seconds"),
        QStringLiteral("--bench"),     QStringLiteral("--profile"),  QStringLiteral("--set"),
        QStringLiteral("--name"),      QStringLiteral("--csv"),      QStringLiteral("--auw"),
        QStringLiteral("--motors"),    QStringLiteral("--capacity"), QStringLiteral("--spin-min"),
        QStringLiteral("--spin-max"),  QStringLiteral("--pwm-min"),  QStringLiteral("--pwm-max"),
        QStringLiteral("--ardupilot"), QStringLiteral("--px4"),      QStringLiteral("--mass"),
        QStringLiteral("--air-temp"),  QStringLiteral("--pressure"), QStringLiteral("--altitude"),
        QStringLiteral("--humidity"),  QStringLiteral("--archive"),
    };
    // The archive's options come from their own table, so a row added there is skipped correctly
    // here without a second entry.
    return options.contains(option) || archiveOptionAction(option).has_value();
}

// The position of the command word, if any.
std::optional<qsizetype> commandPosition(const QStringList& arguments)
{
    // For `--bench Lab run kv` the option at 0 skips its value at 1 and the result is 2; for
    // `--bench=Lab run kv` it is 1. The list must not start with the program's own name, which
    // would be taken for the command word.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!isOption(argument))
            return i;
        // An option written with '=' carries its value with it, so the argument after it must not
        // be skipped.
        if (!argument.contains(QLatin1Char('=')) && alwaysTakesValue(argument))
            ++i;
    }
    return std::nullopt;
}

std::optional<AnalyzeMode> programByName(const QString& name)
{
    // Only modes in programModes can be named as the program of a run, by the exact name
    // analyzeModeName() gives.
    for (const AnalyzeMode mode : programModes) {
        if (analyzeModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

// Reads the arguments of one command line, option by option.
class Reader {
public:
    // Keeps a reference to the arguments, so the list must outlive the Reader.
    Reader(const QStringList& arguments, std::optional<CliCommand> command,
           std::optional<qsizetype> commandAt)
        : m_arguments(arguments), m_commandAt(commandAt)
    {
        // Set before reading starts, so that an option in front of the command word is already
        // judged by that command: `--seconds 5 scan` works like `scan --seconds 5`.
        m_line.command = command;
    }

    // Serves one call per Reader: what it gathers in m_line and the flags is not cleared at the
    // start.
    std::variant<CommandLine, UsageError> read()
    {
        // The loop has no step of its own: m_next moves past the current argument here and past an
        // option's value in valueOf().
        for (m_next = 0; m_next < m_arguments.size();) {
            const qsizetype at = m_next++;
            if (at == m_commandAt)
                continue;
            const QString& argument = m_arguments.at(at);
            // The first error ends the reading, so of several mistakes the leftmost is reported,
            // and those checkComplete() finds come after all of these.
            const std::optional<UsageError> error =
                isOption(argument) ? readOption(argument) : readPositional(argument);
            if (error)
                return *error;
        }
        if (const std::optional<UsageError> error = checkComplete())
            return *error;
        return m_line;
    }

private:
    // Carries the command along, so that whoever reports the error knows which command it was made
    // in.
    UsageError problem(UsageProblem kind, const QString& word) const
    {
        return UsageError{kind, word, m_line.command};
    }

    bool commandIs(CliCommand command) const { return m_line.command == command; }

    // The option's value: after '=' or the next argument.
    std::optional<QString> valueOf(const std::optional<QString>& inlineValue)
    {
        // A value after '=' counts even when it is empty: `--name=` gives an empty text, not a
        // missing value.
        if (inlineValue)
            return inlineValue;
        // The command word is never used up as a value. In `--pdf export r.json` the search has
        // settled on `export`, so --pdf is reported as having no value.
        if (m_next >= m_arguments.size() || m_next == m_commandAt)
            return std::nullopt;
        // The next argument is taken whatever it looks like, so a value may begin with a dash;
        // moving m_next keeps read() from seeing it again.
        return m_arguments.at(m_next++);
    }

    std::optional<UsageError> readOption(const QString& argument)
    {
        // Split at the first '=' only: `--set=a=1` becomes the option `--set` with the value
        // `a=1`.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString option = equals < 0 ? argument : argument.left(equals);
        const std::optional<QString> inlineValue =
            equals < 0 ? std::nullopt : std::optional<QString>(argument.mid(equals + 1));

        // Refuses a value on a flag, such as `--json=1` or, for run, `--pdf=x`, before the chain
        // below could set the flag and drop the value. The whole argument is reported.
        if (inlineValue && !takesValue(option))
            return problem(UsageProblem::unknownOption, argument);
        // Flags are tried before options with a value. Those that belong to run carry the command
        // in their test, so `--pdf` with export falls through to takesValue().
        if (option == QLatin1String("--virtual"))
            m_line.common.virtualBench = true;
        else if (option == QLatin1String("--virtual-time"))
            m_line.common.virtualBench = m_line.common.virtualTime = true;
        else if (option == QLatin1String("--json"))
            m_line.common.json = true;
        else if (option == QLatin1String("--log"))
            m_line.common.log = true;
        else if (option == QLatin1String("--arm") && commandIs(CliCommand::run))
            m_line.run.arm = true;
        else if (option == QLatin1String("--pdf") && commandIs(CliCommand::run))
            m_line.run.pdf = true;
        else if (option == QLatin1String("--no-propeller") && commandIs(CliCommand::run))
            m_line.run.propellerOff = true;
        else if (takesValue(option)) {
            const std::optional<QString> value = valueOf(inlineValue);
            if (!value)
                return problem(UsageProblem::missingValue, option);
            return takeValue(option, *value);
        } else
            return problem(UsageProblem::unknownOption, option);
        return std::nullopt;
    }

    // Says whether the option takes a value for the command being read. An option of another
    // command gives false and ends as unknown: `--seconds` is refused with run.
    bool takesValue(const QString& option) const
    {
        if (option == QLatin1String("--reports") || option == QLatin1String("--lang") ||
            option == QLatin1String("--units") || option == QLatin1String("--archive"))
            return true;
        // Each command's branch returns, so only the common options above and the command's own
        // are known to it.
        if (commandIs(CliCommand::archive))
            return archiveOptionAction(option).has_value();
        if (commandIs(CliCommand::scan))
            return option == QLatin1String("--seconds");
        if (commandIs(CliCommand::run))
            return option == QLatin1String("--bench") || option == QLatin1String("--profile") ||
                   option == QLatin1String("--set") || option == QLatin1String("--name") ||
                   conditionOfOption(option).has_value();
        if (commandIs(CliCommand::exportReport))
            return option == QLatin1String("--pdf") || option == QLatin1String("--csv");
        if (commandIs(CliCommand::steps))
            return option == QLatin1String("--csv");
        if (commandIs(CliCommand::tune))
            return tuneOptions().contains(option);
        if (commandIs(CliCommand::checkLoadCell))
            return option == QLatin1String("--bench") || option == QLatin1String("--mass");
        return false;
    }

    std::optional<UsageError> takeValue(const QString& option, const QString& value)
    {
        // readOption() has asked takesValue() first, so only options the command knows arrive
        // here. A new option with a value needs a place in both: one that matches no branch here
        // would have its value dropped without an error.
        if (option == QLatin1String("--reports")) {
            // An empty value would show nothing in the message, so the option is named instead.
            if (value.isEmpty())
                return problem(UsageProblem::badValue, option);
            m_line.common.reportsFolder = value;
        } else if (option == QLatin1String("--lang")) {
            if (value == QLatin1String("en"))
                m_line.common.language = Language::english;
            else if (value == QLatin1String("ru"))
                m_line.common.language = Language::russian;
            else
                return problem(UsageProblem::badValue, value);
        } else if (option == QLatin1String("--units")) {
            const std::optional<DisplayUnits> units = displayUnitsByName(value);
            if (!units)
                return problem(UsageProblem::badValue, value);
            m_line.common.units = *units;
        } else if (option == QLatin1String("--archive")) {
            try {
                m_line.common.archive = ArchiveLocation::parse(value);
            } catch (const InvalidArgumentException&) {
                return problem(UsageProblem::badArchive, withoutPassword(value));
            }
        } else if (commandIs(CliCommand::archive)) {
            // Comes after the common options, which are stored the same way for the archive
            // command, and before the rest, which do not apply to it.
            return takeArchiveValue(option, value);
        } else if (option == QLatin1String("--seconds")) {
            bool ok = false;
            const int seconds = value.toInt(&ok);
            // Both ends are allowed: 1 and 600 pass, 0 and 601 do not, and neither does `1.5`,
            // which is no whole number.
            if (!ok || seconds < 1 || seconds > 600)
                return problem(UsageProblem::badValue, value);
            m_line.scanSeconds = seconds;
        } else if (option == QLatin1String("--bench")) {
            (commandIs(CliCommand::checkLoadCell) ? m_line.loadCell.bench : m_line.run.bench) =
                value;
        } else if (option == QLatin1String("--mass")) {
            bool ok = false;
            const double grams = value.toDouble(&ok);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused along with zero and negative masses.
            if (!ok || !(grams > 0 && grams <= LoadCellCheck::maxMassGrams))
                return problem(UsageProblem::badValue, value);
            m_line.loadCell.massGrams = grams;
        } else if (option == QLatin1String("--profile")) {
            m_line.run.profile = value;
        } else if (option == QLatin1String("--name")) {
            m_line.run.testName = value;
        } else if (option == QLatin1String("--set")) {
            const qsizetype equals = value.indexOf(QLatin1Char('='));
            // Refuses a setting without '=' (-1) and one that starts with it (0), which has no
            // name.
            if (equals <= 0)
                return problem(UsageProblem::badSetting, value);
            // Settings are kept in the order given, repeats included. The name is trimmed and the
            // value is not: `a =b=c` gives the name `a` and the value `b=c`.
            m_line.run.settings.emplace_back(value.left(equals).trimmed(), value.mid(equals + 1));
        } else if (option == QLatin1String("--pdf")) {
            m_line.pdfPath = value;
        } else if (option == QLatin1String("--csv")) {
            m_line.csvPath = value;
        } else if (const std::optional<ConditionField> field = conditionOfOption(option)) {
            return takeCondition(*field, value);
        } else if (commandIs(CliCommand::tune)) {
            return takeTuneValue(option, value);
        }
        return std::nullopt;
    }

    std::optional<UsageError> takeCondition(ConditionField field, const QString& value)
    {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return problem(UsageProblem::badValue, value);
        // The number was readable, so the message names the option whose range it misses and not
        // the value.
        if (!conditionRange(field).holds(number))
            return problem(UsageProblem::conditionOutOfRange, conditionOption(field));
        // The pressure follows from the altitude: given both, one would be dropped unseen.
        const ConditionField other =
            field == ConditionField::pressure ? ConditionField::altitude : ConditionField::pressure;
        // Only remembered here and reported by checkComplete(). Giving the same option twice is no
        // conflict: the later value replaces the earlier one.
        if ((field == ConditionField::pressure || field == ConditionField::altitude) &&
            m_line.run.conditions.value(other))
            m_pressureAndAltitude = true;
        m_line.run.conditions.set(field, number);
        return std::nullopt;
    }

    std::optional<UsageError> takeArchiveValue(const QString& option, const QString& value)
    {
        // Noted before the value is checked; whether the option suits the action is decided at the
        // end, when the action is known.
        m_archiveOptionsGiven.append(option);
        ArchiveQuery& filter = m_line.archive.filter;
        if (option == QLatin1String("--since")) {
            const QDate since = QDate::fromString(value, Qt::ISODate);
            // A text in another format and a day the calendar does not have both give an invalid
            // date.
            if (!since.isValid())
                return problem(UsageProblem::badValue, value);
            filter.since = since;
        } else if (option == QLatin1String("--program")) {
            if (!analyzeModeByName(value))
                return problem(UsageProblem::unknownProgram, value);
            // The filter keeps the program's name as typed; the lookup above only proves that such
            // a program exists.
            filter.program = value;
        } else if (value.trimmed().isEmpty()) {
            // Guards the three options below. A value that passes is stored as typed, with its
            // blanks.
            return problem(UsageProblem::badValue, option);
        } else if (option == QLatin1String("--search")) {
            filter.search = value;
        } else if (option == QLatin1String("--device")) {
            filter.device = value;
        } else {
            // Only --dir is left here.
            m_line.archive.folder = value;
        }
        return std::nullopt;
    }

    std::optional<UsageError> readArchivePositional(const QString& argument)
    {
        ArchiveOptions& archive = m_line.archive;
        // The first positional argument is the action; the flag is set before the lookup, which
        // ends the reading if it fails.
        if (!m_archiveActionRead) {
            m_archiveActionRead = true;
            const std::optional<ArchiveAction> action = archiveActionByName(argument);
            if (!action)
                return problem(UsageProblem::unknownArchiveAction, argument);
            archive.action = *action;
            return std::nullopt;
        }
        // `list` takes no argument, and the other actions take exactly one.
        if (m_archiveArgumentRead || archive.action == ArchiveAction::list)
            return problem(UsageProblem::extraArgument, argument);
        m_archiveArgumentRead = true;
        if (archive.action == ArchiveAction::import) {
            // For import the argument is a folder, for the remaining actions the number of a run.
            // Export gets its folder through --dir instead, into the same field.
            archive.folder = argument;
            return std::nullopt;
        }
        bool ok = false;
        archive.id = argument.toLongLong(&ok);
        // Numbers start at 1. `0` is refused here; `-3` does not get this far, since its dash
        // makes it an option.
        if (!ok || archive.id <= 0)
            return problem(UsageProblem::badValue, argument);
        return std::nullopt;
    }

    std::optional<UsageError> checkArchiveComplete() const
    {
        const ArchiveOptions& archive = m_line.archive;
        if (!m_archiveActionRead)
            return problem(UsageProblem::missingArgument,
                           QStringLiteral("list|show|import|restore|export"));
        // The options are read before the action may be known; one meant for another action
        // would otherwise do nothing without a word.
        for (const QString& option : m_archiveOptionsGiven) {
            // `archive show 3 --since ...` fails here, because --since belongs to list. With an
            // action that matches, the option passes.
            if (archiveOptionAction(option) != archive.action)
                return problem(UsageProblem::unknownOption, option);
        }
        if (archive.action != ArchiveAction::list && !m_archiveArgumentRead)
            return problem(UsageProblem::missingArgument, archive.action == ArchiveAction::import
                                                              ? QStringLiteral("DIR")
                                                              : QStringLiteral("ID"));
        // For an export the folder can only have come from --dir, since its positional argument
        // went into the id.
        if (archive.action == ArchiveAction::exportRun && archive.folder.isEmpty())
            return problem(UsageProblem::missingArgument, QStringLiteral("--dir DIR"));
        return std::nullopt;
    }

    static const QStringList& tuneOptions()
    {
        // Built once and shared by later calls, so returning a reference is sound.
        static const QStringList options{
            QStringLiteral("--auw"),      QStringLiteral("--motors"),
            QStringLiteral("--capacity"), QStringLiteral("--spin-min"),
            QStringLiteral("--spin-max"), QStringLiteral("--pwm-min"),
            QStringLiteral("--pwm-max"),  QStringLiteral("--ardupilot"),
            QStringLiteral("--px4"),
        };
        return options;
    }

    std::optional<UsageError> takeTuneValue(const QString& option, const QString& value)
    {
        TuneOptions& tune = m_line.tune;
        if (option == QLatin1String("--ardupilot") || option == QLatin1String("--px4")) {
            // An empty path would look the same as an option not given.
            if (value.isEmpty())
                return problem(UsageProblem::badValue, option);
            (option == QLatin1String("--px4") ? tune.px4Path : tune.ardupilotPath) = value;
            return std::nullopt;
        }
        bool ok = false;
        if (option == QLatin1String("--motors") || option == QLatin1String("--pwm-min") ||
            option == QLatin1String("--pwm-max")) {
            // toInt takes whole numbers only, so `4.0` motors fails to parse. The limits include
            // their ends: 64 motors pass and 65 do not, an output of 3000 passes and 3001 does
            // not.
            const int number = value.toInt(&ok);
            if (option == QLatin1String("--motors"))
                ok = ok && number >= 1 && number <= maxMotors;
            else
                ok = ok && number >= 0 && number <= maxPwm;
            if (!ok)
                return problem(UsageProblem::badValue, value);
            (option == QLatin1String("--motors")    ? tune.settings.motors
             : option == QLatin1String("--pwm-min") ? tune.settings.pwmMin
                                                    : tune.settings.pwmMax) = number;
            return std::nullopt;
        }
        const double number = value.toDouble(&ok);
        // The spin limits are fractions from 0 to 1, both included. The others must be above zero,
        // and need the test for infinity, which would pass as a positive number; NaN fails the
        // comparisons in either branch.
        if (option == QLatin1String("--spin-min") || option == QLatin1String("--spin-max"))
            ok = ok && number >= 0 && number <= 1;
        else
            ok = ok && number > 0 && std::isfinite(number);
        if (!ok)
            return problem(UsageProblem::badValue, value);
        // Four options can arrive here and the last falls to the else, so a further number option
        // needs a branch of its own before it.
        if (option == QLatin1String("--auw"))
            tune.settings.allUpWeight = number;
        else if (option == QLatin1String("--capacity"))
            tune.settings.capacity = number;
        else if (option == QLatin1String("--spin-min"))
            tune.settings.spinMin = number;
        else
            tune.settings.spinMax = number;
        return std::nullopt;
    }

    std::optional<UsageError> readPositional(const QString& argument)
    {
        if (commandIs(CliCommand::archive))
            return readArchivePositional(argument);
        // Only the first positional argument of run names the program. A second one goes on to the
        // count below, where run allows none, and is reported as extra.
        if (commandIs(CliCommand::run) && !m_programRead) {
            m_programRead = true;
            const std::optional<AnalyzeMode> mode = programByName(argument);
            if (!mode)
                return problem(UsageProblem::unknownProgram, argument);
            m_line.run.mode = *mode;
            return std::nullopt;
        }
        // With a limit of 0 the very first argument is refused, which covers scan and
        // check-load-cell. A seventh run for compare gets a message of its own.
        if (m_line.reports.size() < reportArguments())
            m_line.reports.append(argument);
        else if (commandIs(CliCommand::compare))
            return problem(UsageProblem::tooManyRuns, argument);
        else
            return problem(UsageProblem::extraArgument, argument);
        return std::nullopt;
    }

    qsizetype reportArguments() const
    {
        if (commandIs(CliCommand::show) || commandIs(CliCommand::exportReport) ||
            commandIs(CliCommand::steps) || commandIs(CliCommand::tune))
            return 1;
        if (commandIs(CliCommand::compare))
            return mostComparedRuns;
        return 0;
    }

    qsizetype fewestArguments() const
    {
        // The other commands need exactly as many reports as they allow; only compare has a span,
        // from two to six.
        return commandIs(CliCommand::compare) ? 2 : reportArguments();
    }

    std::optional<UsageError> checkComplete() const
    {
        // The archive has its own rules, and none of the checks below concern it.
        if (commandIs(CliCommand::archive))
            return checkArchiveComplete();
        if (commandIs(CliCommand::run) && !m_programRead)
            return problem(UsageProblem::missingArgument, QStringLiteral("PROGRAM"));
        if (m_pressureAndAltitude)
            return problem(UsageProblem::pressureAndAltitude, QString());
        // The word names the first argument that is missing: for compare it is A when there are
        // none and B when there is one.
        if (m_line.reports.size() < fewestArguments())
            return problem(
                UsageProblem::missingArgument,
                commandIs(CliCommand::compare)
                    ? (m_line.reports.isEmpty() ? QStringLiteral("A") : QStringLiteral("B"))
                    : QStringLiteral("REPORT"));
        // A KV run with the propeller on measures a loaded motor: a wrong KV without a word.
        if (commandIs(CliCommand::run) && m_line.run.mode == AnalyzeMode::kv &&
            !m_line.run.propellerOff)
            return problem(UsageProblem::propellerNotOff, QStringLiteral("--no-propeller"));
        // The mass has no default, so a check without it ends here, before a bench is searched
        // for.
        if (commandIs(CliCommand::checkLoadCell) && !m_line.loadCell.massGrams)
            return problem(UsageProblem::missingArgument, QStringLiteral("--mass GRAMS"));
        // An empty path counts as none, so `--pdf=` alone does not name a target. Either file is
        // enough.
        if (commandIs(CliCommand::exportReport) && m_line.pdfPath.isEmpty() &&
            m_line.csvPath.isEmpty())
            return problem(UsageProblem::missingExportTarget, QStringLiteral("--pdf"));
        const FlightControllerSettings& settings = m_line.tune.settings;
        // Equal limits leave no range, so 0.5 and 0.5 is refused. If only one of the two was
        // given, it is compared with the value the other one starts with.
        if (commandIs(CliCommand::tune) && !(settings.spinMin < settings.spinMax))
            return problem(UsageProblem::emptyRange, QStringLiteral("--spin-max"));
        if (commandIs(CliCommand::tune) && settings.pwmMin >= settings.pwmMax)
            return problem(UsageProblem::emptyRange, QStringLiteral("--pwm-max"));
        return std::nullopt;
    }

    const QStringList& m_arguments;
    // Position of the command word, which read() passes over and valueOf() does not take as a
    // value.
    std::optional<qsizetype> m_commandAt;
    // Index of the next argument not yet used; read() and valueOf() both move it.
    qsizetype m_next = 0;
    bool m_programRead = false;
    // Set once a pressure and an altitude were both read; later options do not clear it.
    bool m_pressureAndAltitude = false;
    bool m_archiveActionRead = false;
    bool m_archiveArgumentRead = false;
    QStringList m_archiveOptionsGiven;
    CommandLine m_line;
};

} // namespace

QString conditionOption(ConditionField field)
{
    // The one place where these names are spelled: conditionOfOption() and the error messages go
    // through it.
    switch (field) {
    case ConditionField::airTemp:
        return QStringLiteral("--air-temp");
    case ConditionField::pressure:
        return QStringLiteral("--pressure");
    case ConditionField::altitude:
        return QStringLiteral("--altitude");
    case ConditionField::humidity:
        return QStringLiteral("--humidity");
    }
    Q_UNREACHABLE();
}

std::optional<ConditionField> conditionOfOption(const QString& option)
{
    // Searches by the names conditionOption() gives, so the two directions cannot drift apart. A
    // field missing from allConditionFields would not be recognised as an option.
    for (const ConditionField field : allConditionFields) {
        if (conditionOption(field) == option)
            return field;
    }
    return std::nullopt;
}

QString commandName(CliCommand command)
{
    // The reverse of commandByName(), over the same table.
    for (const CommandEntry& entry : commands) {
        if (entry.command == command)
            return QLatin1String(entry.name);
    }
    Q_UNREACHABLE();
}

QString archiveActionName(ArchiveAction action)
{
    for (const ArchiveActionEntry& entry : archiveActions) {
        if (entry.action == action)
            return QLatin1String(entry.name);
    }
    Q_UNREACHABLE();
}

std::optional<Language> languageAsked(const QStringList& arguments)
{
    // Works on the raw arguments, without the Reader, so it finds a language even on a line that
    // would not parse. The last one it knows wins and others are passed over: `--lang en
    // --lang=fr` gives English.
    std::optional<Language> asked;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        // Looks ahead without skipping: the value gets its own turn in the loop, where it does no
        // harm unless it is a `--lang=` itself.
        if (arguments.at(i) == QLatin1String("--lang") && i + 1 < arguments.size())
            value = arguments.at(i + 1);
        else if (arguments.at(i).startsWith(QLatin1String("--lang=")))
            value = arguments.at(i).mid(int(qstrlen("--lang=")));
        if (value == QLatin1String("en"))
            asked = Language::english;
        else if (value == QLatin1String("ru"))
            asked = Language::russian;
    }
    return asked;
}

std::variant<CommandLine, UsageError> parseCommandLine(const QStringList& arguments)
{
    const std::optional<qsizetype> at = commandPosition(arguments);
    const std::optional<CliCommand> command = at ? commandByName(arguments.at(*at)) : std::nullopt;
    if (at && !command)
        return UsageError{UsageProblem::unknownCommand, arguments.at(*at), std::nullopt};

    // Asking for help never fails: the command, if it reads, is explained.
    if (std::any_of(arguments.begin(), arguments.end(), isHelp)) {
        // The Reader does not run for help, so the other options are neither stored nor checked;
        // only the language is picked out, for the text to be shown in.
        CommandLine help;
        help.command = command;
        help.help = true;
        help.common.language = languageAsked(arguments);
        return help;
    }
    // Reached by an empty line and by one that holds nothing but options.
    if (!command)
        return UsageError{UsageProblem::noCommand, QString(), std::nullopt};
    return Reader(arguments, command, at).read();
}

} // namespace corvane::cli
