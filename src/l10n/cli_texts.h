#pragma once

#include "platform/file_write_failure.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

// The fixed texts of the `corvane` command line.
enum class CliText {
    // --help
    about,
    commandsHeading,
    optionsHeading,
    commonOptionsHeading,
    exitCodesHeading,
    programsHeading,
    archiveActionsHeading,
    commandHelpHint,
    scanAbout,
    runAbout,
    reportsAbout,
    showAbout,
    exportAbout,
    compareAbout,
    stepsAbout,
    tuneAbout,
    archiveAbout,
    runDetails,
    archiveDetails,
    archiveListAbout,
    archiveShowAbout,
    archiveImportAbout,
    archiveRestoreAbout,
    archiveExportAbout,
    optionVirtual,
    optionVirtualTime,
    optionReports,
    optionLang,
    optionUnits,
    optionJson,
    optionLog,
    optionHelp,
    optionSeconds,
    optionBench,
    optionProfile,
    optionSet,
    optionName,
    optionArm,
    optionRunPdf,
    optionNoPropeller,
    optionAirTemp,
    optionPressure,
    optionAltitude,
    optionHumidity,
    optionExportPdf,
    optionExportCsv,
    optionStepsCsv,
    optionAuw,
    optionMotors,
    optionCapacity,
    optionSpinMin,
    optionSpinMax,
    optionPwmMin,
    optionPwmMax,
    optionArdupilot,
    optionPx4,
    optionArchive,
    optionSearch,
    optionArchiveProgram,
    optionDevice,
    optionSince,
    optionDir,
    exitDone,
    exitFileFailed,
    exitBadUsage,
    exitLimitCut,
    exitBenchRefused,
    exitLinkFailed,
    exitInterrupted,
    // usage errors; %1 is the word at fault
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
    conditionOutOfRange,
    pressureAndAltitude,
    unknownArchiveAction,
    badArchive,
    // scan
    scanBenches,
    scanOthers,
    scanNone,
    scanUnnamed,
    // run
    dryRunHint,
    activeProfile,
    onlyBench,
    lookingForBenches,
    noBenchFound,
    benchArmed,
    stopRequested,
    linkLost,
    benchFaulted,
    benchDidNotArm,
    benchStoppedMotor,
    finished,
    interrupted,
    disarmed,
    motorStillArmed,
    nothingRecorded,
    nothingMeasured,
    // check-load-cell
    checkLoadCellAbout,
    optionMass,
};

QString cliText(const S& s, CliText text);

// "Usage: %1": the right form of the command line after an error.
QString cliUsage(const S& s, const QString& synopsis);
// A usage error's first part: the problem's text with the word at fault.
QString cliUsageProblem(const S& s, CliText problem, const QString& word);
// "%1 is no setting of %2; its settings: %3."
QString cliUnknownSetting(const S& s, const QString& key, const QString& program,
                          const QString& keys);
// A --name longer than the test name field takes, and why that is the most.
QString cliTestNameTooLong(const S& s, qsizetype length, int cap);
// "%1 (%2=%3): %4" — a parameter's label, what was typed and the catalogue's verdict.
QString cliSettingError(const S& s, const QString& label, const QString& typed,
                        const QString& error);
// "Several benches are on the air: %1. Pick one with --bench."
QString cliSeveralBenches(const S& s, const QString& benches);
// "No bench \"%1\" is on the air. Benches seen: %2."
QString cliBenchNotSeen(const S& s, const QString& wanted, const QString& seen);
// "The bench has no profile \"%1\". Its profiles: %2."
QString cliUnknownProfile(const S& s, const QString& name, const QString& profiles);
QString cliConnecting(const S& s, const QString& bench);
QString cliConnectFailed(const S& s, const QString& error);
QString cliBenchRefused(const S& s, const QString& reason);
// An error no command expected stopped this one; `detail` is its own message, when it has one.
QString cliUnexpectedError(const S& s, const QString& detail);
// "Would run %1 on %2 with %3."
QString cliWouldRun(const S& s, const QString& program, const QString& bench,
                    const QString& profile);
// "Running %1 on %2 with %3, about %4."
QString cliRunning(const S& s, const QString& program, const QString& bench, const QString& profile,
                   const QString& expected);
// "Test name: %1"
QString cliTestName(const S& s, const QString& name);
QString cliReportPath(const S& s, const QString& path);
// The run's report could not be written: why, and the journal its samples wait in for the
// next start, or that no journal holds them.
QString cliReportNotSaved(const S& s, const FileWriteFailure& failure,
                          const std::optional<QString>& journalPath);
QString cliPdfPath(const S& s, const QString& path);
// "%1 past its limit": a limit warning in the progress line.
QString cliPastLimit(const S& s, const QString& series);
// One plain progress line's lead: "%1 of %2".
QString cliElapsedOf(const S& s, const QString& elapsed, const QString& expected);

} // namespace corvane
