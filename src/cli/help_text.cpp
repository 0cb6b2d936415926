/*
 * Builds the text that the command line prints about itself: the usage line, the help of the whole
 * program or of one command, and the message for a command line that does not read. Help grows as
 * a list of lines: usage and description first, then tables of name and text pairs, joined at the
 * end. The functions here return strings and leave printing to the caller. The chosen command
 * drives the switches that pick its description, options and form, so a new command needs an entry
 * in each of them and in the command list. Wording comes from the language tables through the S
 * passed in, while option names and forms are literals shared by all languages.
 */
#include "help_text.h"

#include "domain/procedure_spec.h"
#include "exit_code.h"
#include "l10n/cli_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/program_texts.h"
#include "l10n/unit_texts.h"
#include "program_settings_check.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QStringList>

namespace corvane::cli {

namespace {

using Row = std::pair<QString, QString>;

// The tail that synopsis puts after a command's own form. It repeats in short what commonOptions
// lists in full, so an option added to one belongs in the other too: LOCATION here is spelled out
// there as sqlite:PATH or a postgresql address.
const QString commonForm =
    QStringLiteral("[--virtual | --virtual-time] [--reports DIR] [--archive LOCATION] "
                   "[--lang en|ru] [--units T,C] [--json] [--log]");

// The order here is the order of the command table in the program's help. The compiler does not
// tie this list to the enum: a command left out still compiles and is just absent from the table.
// The count must match too, since a larger one fills the spare places with the zero value, which
// is scan, and lists it twice.
constexpr std::array<CliCommand, 10> allCommands{
    CliCommand::scan,          CliCommand::run,     CliCommand::reports, CliCommand::show,
    CliCommand::exportReport,  CliCommand::compare, CliCommand::steps,   CliCommand::tune,
    CliCommand::checkLoadCell, CliCommand::archive};

CliText aboutOf(CliCommand command)
{
    // There is no default case, so a compiler that warns about unhandled enum values can point at
    // a command added without a text.
    switch (command) {
    case CliCommand::scan:
        return CliText::scanAbout;
    case CliCommand::run:
        return CliText::runAbout;
    case CliCommand::reports:
        return CliText::reportsAbout;
    case CliCommand::show:
        return CliText::showAbout;
    case CliCommand::exportReport:
        return CliText::exportAbout;
    case CliCommand::compare:
        return CliText::compareAbout;
    case CliCommand::steps:
        return CliText::stepsAbout;
    case CliCommand::tune:
        return CliText::tuneAbout;
    case CliCommand::checkLoadCell:
        return CliText::checkLoadCellAbout;
    case CliCommand::archive:
        return CliText::archiveAbout;
    }
    // Reached with a value outside the enum, this is undefined behaviour and not an error return,
    // so callers must pass a real enumerator.
    Q_UNREACHABLE();
}

// The form of an archive action after "archive", and what it does.
Row archiveActionRow(const S& s, ArchiveAction action)
{
    // The typed words are written out here because each needs its arguments beside it. They do not
    // come from archiveActionName, so renaming an action means changing both.
    switch (action) {
    case ArchiveAction::list:
        return {QStringLiteral("list"), cliText(s, CliText::archiveListAbout)};
    case ArchiveAction::show:
        return {QStringLiteral("show ID"), cliText(s, CliText::archiveShowAbout)};
    case ArchiveAction::import:
        return {QStringLiteral("import DIR"), cliText(s, CliText::archiveImportAbout)};
    case ArchiveAction::restore:
        return {QStringLiteral("restore ID"), cliText(s, CliText::archiveRestoreAbout)};
    case ArchiveAction::exportRun:
        return {QStringLiteral("export ID --dir DIR"), cliText(s, CliText::archiveExportAbout)};
    }
    Q_UNREACHABLE();
}

std::vector<Row> archiveActionRows(const S& s)
{
    std::vector<Row> rows;
    // Rows follow the order of allArchiveActions, so an action missing from that array gets no row
    // even if archiveActionRow knows it.
    for (const ArchiveAction action : allArchiveActions)
        rows.push_back(archiveActionRow(s, action));
    return rows;
}

// Rows of "  name  text", the texts aligned.
void addTable(QStringList& lines, const QString& heading, const std::vector<Row>& rows)
{
    // The empty line sets the table apart from what stands before it, so callers add no spacing of
    // their own. The heading is written even when there are no rows; a caller that wants neither
    // must not call.
    lines.append(QString());
    lines.append(heading);
    // The first pass finds the longest name, the second pads the others to it. For the archive
    // actions the longest is "export ID --dir DIR" with 19 characters, so "list" gets 15 spaces
    // and each text starts after 2 + 19 + 2 = 23 characters.
    qsizetype width = 0;
    for (const Row& row : rows)
        width = std::max(width, row.first.size());
    // Both values go into one arg call, which replaces the markers in a single pass. A percent
    // sign inside a name, as in "--humidity %", is therefore not taken for a marker.
    for (const Row& row : rows)
        lines.append(QStringLiteral("  %1  %2").arg(row.first.leftJustified(width), row.second));
}

// The options shown in every help text, whichever command it is for. The reports text has a place
// for the default folder, which the caller supplies; the other texts are used as they are.
std::vector<Row> commonOptions(const S& s, const QString& defaultReports)
{
    return {
        {QStringLiteral("--virtual"), cliText(s, CliText::optionVirtual)},
        {QStringLiteral("--virtual-time"), cliText(s, CliText::optionVirtualTime)},
        {QStringLiteral("--reports DIR"), cliText(s, CliText::optionReports).arg(defaultReports)},
        {QStringLiteral("--archive sqlite:PATH|postgresql://USER@HOST:PORT/DB"),
         cliText(s, CliText::optionArchive)},
        {QStringLiteral("--lang en|ru"), cliText(s, CliText::optionLang)},
        {QStringLiteral("--units T,C"), cliText(s, CliText::optionUnits)},
        {QStringLiteral("--json"), cliText(s, CliText::optionJson)},
        {QStringLiteral("--log"), cliText(s, CliText::optionLog)},
        {QStringLiteral("--help"), cliText(s, CliText::optionHelp)},
    };
}

// One option row for a test condition. The name comes from conditionOption and the unit in the
// text from conditionUnit, so neither is repeated at the call: airTemp with the value "C" gives
// "--air-temp C" and a text that names its unit.
Row conditionRow(const S& s, ConditionField field, const QString& value, CliText text)
{
    return {conditionOption(field) + QLatin1Char(' ') + value,
            cliText(s, text).arg(unitText(s, conditionUnit(field)))};
}

// The options that belong to one command, in the order they are shown. The same options appear in
// short in synopsis, and the two are kept in step by hand.
std::vector<Row> commandOptions(const S& s, CliCommand command)
{
    switch (command) {
    case CliCommand::scan:
        // The outer braces make the vector and the inner ones its single row.
        return {{QStringLiteral("--seconds N"), cliText(s, CliText::optionSeconds)}};
    case CliCommand::run:
        return {
            {QStringLiteral("--bench NAME|ID"), cliText(s, CliText::optionBench)},
            {QStringLiteral("--profile NAME"), cliText(s, CliText::optionProfile)},
            {QStringLiteral("--set KEY=VALUE"), cliText(s, CliText::optionSet)},
            {QStringLiteral("--name TEST"), cliText(s, CliText::optionName)},
            {QStringLiteral("--arm"), cliText(s, CliText::optionArm)},
            {QStringLiteral("--pdf"), cliText(s, CliText::optionRunPdf)},
            {QStringLiteral("--no-propeller"), cliText(s, CliText::optionNoPropeller)},
            conditionRow(s, ConditionField::airTemp, QStringLiteral("C"), CliText::optionAirTemp),
            conditionRow(s, ConditionField::pressure, QStringLiteral("HPA"),
                         CliText::optionPressure),
            conditionRow(s, ConditionField::altitude, QStringLiteral("M"), CliText::optionAltitude),
            conditionRow(s, ConditionField::humidity, QStringLiteral("%"), CliText::optionHumidity),
        };
    case CliCommand::exportReport:
        return {
            {QStringLiteral("--pdf FILE"), cliText(s, CliText::optionExportPdf)},
            {QStringLiteral("--csv FILE"), cliText(s, CliText::optionExportCsv)},
        };
    case CliCommand::steps:
        return {{QStringLiteral("--csv FILE"), cliText(s, CliText::optionStepsCsv)}};
    case CliCommand::tune:
        return {
            {QStringLiteral("--auw GRAMS"), cliText(s, CliText::optionAuw)},
            {QStringLiteral("--motors N"), cliText(s, CliText::optionMotors)},
            {QStringLiteral("--capacity MAH"), cliText(s, CliText::optionCapacity)},
            {QStringLiteral("--spin-min F"), cliText(s, CliText::optionSpinMin)},
            {QStringLiteral("--spin-max F"), cliText(s, CliText::optionSpinMax)},
            {QStringLiteral("--pwm-min N"), cliText(s, CliText::optionPwmMin)},
            {QStringLiteral("--pwm-max N"), cliText(s, CliText::optionPwmMax)},
            {QStringLiteral("--ardupilot FILE"), cliText(s, CliText::optionArdupilot)},
            {QStringLiteral("--px4 FILE"), cliText(s, CliText::optionPx4)},
        };
    case CliCommand::checkLoadCell:
        return {
            {QStringLiteral("--mass GRAMS"), cliText(s, CliText::optionMass)},
            {QStringLiteral("--bench NAME|ID"), cliText(s, CliText::optionBench)},
        };
    // One table serves all the archive actions: by the form in synopsis the first four options go
    // with list, and --dir with export.
    case CliCommand::archive:
        return {
            {QStringLiteral("--search TEXT"), cliText(s, CliText::optionSearch)},
            {QStringLiteral("--program P"), cliText(s, CliText::optionArchiveProgram)},
            {QStringLiteral("--device D"), cliText(s, CliText::optionDevice)},
            {QStringLiteral("--since DATE"), cliText(s, CliText::optionSince)},
            {QStringLiteral("--dir DIR"), cliText(s, CliText::optionDir)},
        };
    // These take no options of their own. The empty result makes helpText leave out the options
    // heading as well.
    case CliCommand::reports:
    case CliCommand::show:
    case CliCommand::compare:
        return {};
    }
    Q_UNREACHABLE();
}

// Each program with its settings: "sweep  Throttle Sweep — minThrottle=0 maxThrottle=100 …".
std::vector<Row> programs(const S& s)
{
    std::vector<Row> rows;
    for (const AnalyzeMode mode : programModes) {
        QStringList settings;
        // Kept in a named variable so that it lives through the loop. Before C++23 a range-for
        // does not keep alive a temporary in the middle of its expression, so chaining
        // defaults().entries() could leave the loop reading a destroyed object if entries() refers
        // into it.
        const ParamValues defaults = ProcedureSpec::of(mode).defaults();
        // Each setting is written as KEY=VALUE, the form that run's --set option takes, so the row
        // shows both the keys and their default values.
        for (const ParamValues::Entry& entry : defaults.entries())
            settings.append(QStringLiteral("%1=%2").arg(entry.first, settingText(entry.second)));
        rows.emplace_back(analyzeModeName(mode), QStringLiteral("%1 (%2)").arg(
                                                     procedureTitle(s, mode), settings.join(u' ')));
    }
    return rows;
}

std::vector<Row> exitCodes(const S& s)
{
    // The number is taken from the enum through exitStatus, so the table follows the values the
    // process uses: interrupted gives "130".
    const auto row = [&](ExitCode code, CliText text) {
        return Row{QString::number(exitStatus(code)), cliText(s, text)};
    };
    // The enumerator unexpected has no row, because it shares the value 1 with fileFailed and a
    // second row would show the same number twice.
    return {
        row(ExitCode::done, CliText::exitDone),
        row(ExitCode::fileFailed, CliText::exitFileFailed),
        row(ExitCode::badUsage, CliText::exitBadUsage),
        row(ExitCode::limitCut, CliText::exitLimitCut),
        row(ExitCode::benchRefused, CliText::exitBenchRefused),
        row(ExitCode::linkFailed, CliText::exitLinkFailed),
        row(ExitCode::interrupted, CliText::exitInterrupted),
    };
}

// Picks the wording for a usage problem. usageErrorText looks it up for every error, then replaces
// the result when a condition lies outside its range.
CliText problemText(UsageProblem problem)
{
    switch (problem) {
    case UsageProblem::noCommand:
        return CliText::noCommand;
    case UsageProblem::unknownCommand:
        return CliText::unknownCommand;
    case UsageProblem::unknownOption:
        return CliText::unknownOption;
    case UsageProblem::missingValue:
        return CliText::missingValue;
    case UsageProblem::badValue:
        return CliText::badValue;
    case UsageProblem::missingArgument:
        return CliText::missingArgument;
    case UsageProblem::extraArgument:
        return CliText::extraArgument;
    case UsageProblem::unknownProgram:
        return CliText::unknownProgram;
    case UsageProblem::missingExportTarget:
        return CliText::missingExportTarget;
    case UsageProblem::badSetting:
        return CliText::badSetting;
    case UsageProblem::propellerNotOff:
        return CliText::propellerNotOff;
    case UsageProblem::emptyRange:
        return CliText::emptyRange;
    case UsageProblem::tooManyRuns:
        return CliText::tooManyRuns;
    case UsageProblem::conditionOutOfRange:
        return CliText::conditionOutOfRange;
    case UsageProblem::pressureAndAltitude:
        return CliText::pressureAndAltitude;
    case UsageProblem::unknownArchiveAction:
        return CliText::unknownArchiveAction;
    case UsageProblem::badArchive:
        return CliText::badArchive;
    }
    Q_UNREACHABLE();
}

} // namespace

// The usage form of one command, or of the whole program when there is none. Both helpText and
// usageErrorText use it, so help and error messages show the same form. The program's form lists
// the command words and omits the common options.
QString synopsis(std::optional<CliCommand> command)
{
    if (!command)
        return QStringLiteral(
            "corvane scan|run|reports|show|export|compare|steps|tune|check-load-cell|archive "
            "[OPTIONS] | --help");
    QString form;
    switch (*command) {
    case CliCommand::scan:
        form = QStringLiteral("scan [--seconds N]");
        break;
    case CliCommand::run:
        form = QStringLiteral("run PROGRAM [--bench NAME|ID] [--profile NAME] [--set KEY=VALUE]… "
                              "[--name TEST] [--arm] [--pdf] [--no-propeller] [--air-temp C] "
                              "[--pressure HPA | --altitude M] [--humidity %]");
        break;
    case CliCommand::reports:
        form = QStringLiteral("reports");
        break;
    case CliCommand::show:
        form = QStringLiteral("show REPORT");
        break;
    case CliCommand::exportReport:
        form = QStringLiteral("export REPORT --pdf FILE | --csv FILE");
        break;
    case CliCommand::compare:
        form = QStringLiteral("compare A B [C …]");
        break;
    case CliCommand::steps:
        form = QStringLiteral("steps REPORT [--csv FILE]");
        break;
    case CliCommand::tune:
        form = QStringLiteral("tune REPORT [--auw GRAMS] [--motors N] [--capacity MAH] "
                              "[--spin-min F] [--spin-max F] [--pwm-min N] [--pwm-max N] "
                              "[--ardupilot FILE] [--px4 FILE]");
        break;
    case CliCommand::checkLoadCell:
        form = QStringLiteral("check-load-cell --mass GRAMS [--bench NAME|ID]");
        break;
    case CliCommand::archive:
        form = QStringLiteral("archive list [--search TEXT] [--program P] [--device D] "
                              "[--since DATE] | show ID | import DIR | restore ID | "
                              "export ID --dir DIR");
        break;
    }
    // The form and the common options are filled in together, in one pass, so the percent sign in
    // run's "[--humidity %]" is left as it is.
    return QStringLiteral("corvane %1 %2").arg(form, commonForm);
}

// Puts the help together from top to bottom: usage, description, the tables of the program or the
// command, then the common options and exit codes that both kinds share. Without a command the
// middle is the table of commands; with one it is that command's details and options. The result
// ends with a line break, so the caller need not add one.
QString helpText(const S& s, std::optional<CliCommand> command, const QString& defaultReports)
{
    QStringList lines{cliUsage(s, synopsis(command))};
    if (!command) {
        lines.append(cliText(s, CliText::about));
        std::vector<Row> rows;
        for (const CliCommand each : allCommands)
            rows.emplace_back(commandName(each), cliText(s, aboutOf(each)));
        addTable(lines, cliText(s, CliText::commandsHeading), rows);
    } else {
        lines.append(cliText(s, aboutOf(*command)));
        // The programs and their default settings are shown just for run, ahead of its options,
        // since PROGRAM is the first thing its form asks for.
        if (*command == CliCommand::run) {
            lines.append(cliText(s, CliText::runDetails));
            addTable(lines, cliText(s, CliText::programsHeading), programs(s));
        }
        if (*command == CliCommand::archive) {
            lines.append(cliText(s, CliText::archiveDetails));
            addTable(lines, cliText(s, CliText::archiveActionsHeading), archiveActionRows(s));
        }
        // addTable would print a bare heading for an empty list, as reports, show and compare
        // return, hence the check.
        const std::vector<Row> options = commandOptions(s, *command);
        if (!options.empty())
            addTable(lines, cliText(s, CliText::optionsHeading), options);
    }
    addTable(lines, cliText(s, CliText::commonOptionsHeading), commonOptions(s, defaultReports));
    addTable(lines, cliText(s, CliText::exitCodesHeading), exitCodes(s));
    // The hint on getting a command's help is left out when the reader is already looking at one.
    if (!command) {
        lines.append(QString());
        lines.append(cliText(s, CliText::commandHelpHint));
    }
    return lines.join(u'\n') + u'\n';
}

// One line that names the problem and then the right form. Unlike helpText, it adds no line break
// at its end. An error without a command shows the form of the whole program.
QString usageErrorText(const S& s, const UsageError& error)
{
    QString problem = cliUsageProblem(s, problemText(error.problem), error.word);
    // Both conditions are needed: the word may name a condition option in another kind of error,
    // such as a missing value, and there the general text stands. When both hold, the message
    // gives the permitted range beside the option, for instance for "--air-temp".
    if (const std::optional<ConditionField> field = conditionOfOption(error.word);
        field && error.problem == UsageProblem::conditionOutOfRange)
        // The options take the stored units whatever the output shows: --air-temp is in °C.
        problem = cliText(s, CliText::conditionOutOfRange)
                      .arg(error.word, conditionRangeText(s, *field, DisplayUnits{}));
    // The problem can contain a word just as the user typed it. Filling both places in one call
    // keeps a typed "%2" as plain text, where chained arg calls would put the usage form into it.
    return QStringLiteral("corvane: %1 %2").arg(problem, cliUsage(s, synopsis(error.command)));
}

} // namespace corvane::cli
