#pragma once

#include "domain/analyze_mode.h"
#include "domain/display_units.h"
#include "domain/flight_controller_settings.h"
#include "domain/test_conditions.h"
#include "l10n/language.h"
#include "state/archive_location.h"
#include "state/archived_run.h"

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

namespace corvane::cli {

enum class CliCommand {
    scan,
    run,
    reports,
    show,
    exportReport,
    compare,
    steps,
    tune,
    checkLoadCell,
    archive,
};

// The command's name as it is typed.
QString commandName(CliCommand command);

// What `archive` does, by the word after it.
enum class ArchiveAction { list, show, import, restore, exportRun };

inline constexpr std::array<ArchiveAction, 5> allArchiveActions{
    ArchiveAction::list, ArchiveAction::show, ArchiveAction::import, ArchiveAction::restore,
    ArchiveAction::exportRun};

// The action's name as it is typed.
QString archiveActionName(ArchiveAction action);

// The options every command takes.
struct CommonOptions {
    // The virtual bench on the simulated radio, in real time.
    bool virtualBench = false;
    // The virtual bench on a clock that runs as fast as the machine allows.
    bool virtualTime = false;
    std::optional<QString> reportsFolder;
    std::optional<Language> language;
    // What the text of show, steps and compare and the steps CSV read thrust and temperatures
    // in; none follows the stored choice. JSON keeps grams and degrees Celsius.
    std::optional<DisplayUnits> units;
    // --archive: none is the archive the settings name.
    std::optional<ArchiveLocation> archive;
    bool json = false;
    bool log = false;
};

struct RunOptions {
    AnalyzeMode mode = AnalyzeMode::sweep;
    std::optional<QString> bench;
    std::optional<QString> profile;
    std::optional<QString> testName;
    // KEY=VALUE as typed, split at the first '='; checked against the catalogue later.
    std::vector<std::pair<QString, QString>> settings;
    bool arm = false;
    bool pdf = false;
    // The operator confirms the propeller is off: a KV run measures the free motor.
    bool propellerOff = false;
    // --air-temp, --pressure or --altitude, --humidity: each checked against its range.
    TestConditions conditions;
};

// The option that gives a test condition: "--air-temp", "--pressure", "--altitude",
// "--humidity".
QString conditionOption(ConditionField field);
std::optional<ConditionField> conditionOfOption(const QString& option);
struct ArchiveOptions {
    ArchiveAction action = ArchiveAction::list;
    // What `list` looks for; its offset and limit are the command's own.
    ArchiveQuery filter;
    // The run of show, restore and export.
    qint64 id = 0;
    // DIR of import, --dir of export.
    QString folder;
};

struct TuneOptions {
    FlightControllerSettings settings;
    QString ardupilotPath;
    QString px4Path;
};

struct LoadCellCheckOptions {
    std::optional<QString> bench;
    // The known mass in grams; a check needs one.
    std::optional<double> massGrams;
};

// A command line that reads: what to do and with what.
struct CommandLine {
    // None: `corvane --help` (or nothing at all).
    std::optional<CliCommand> command;
    // `--help` was asked for: the command (or the whole program) is explained, nothing runs.
    bool help = false;
    CommonOptions common;
    int scanSeconds = 5;
    RunOptions run;
    // REPORT of show, export, steps and tune; A, B and up to four more of compare.
    QStringList reports;
    QString pdfPath;
    QString csvPath;
    TuneOptions tune;
    LoadCellCheckOptions loadCell;
    ArchiveOptions archive;
};

enum class UsageProblem {
    noCommand,
    unknownCommand,
    unknownOption,
    missingValue,
    badValue,
    missingArgument,
    extraArgument,
    unknownProgram,
    missingExportTarget,
    badSetting,
    propellerNotOff,
    emptyRange,
    tooManyRuns,
    // The word is the option whose value lies outside its range.
    conditionOutOfRange,
    pressureAndAltitude,
    unknownArchiveAction,
    badArchive,
};

// Why a command line does not read: the problem, the word at fault and the command whose
// form is the right one (none: the program's own form).
struct UsageError {
    UsageProblem problem;
    QString word;
    std::optional<CliCommand> command;

    bool operator==(const UsageError&) const = default;
};

// The language a --lang option asks for, wherever it stands; none when there is none or it is
// neither "en" nor "ru". Help and usage errors are told in it even when the rest does not read.
std::optional<Language> languageAsked(const QStringList& arguments);

// Reads the arguments after the program's name. Options may come before or after the
// command and take their value as the next argument or after '='.
std::variant<CommandLine, UsageError> parseCommandLine(const QStringList& arguments);

} // namespace corvane::cli
