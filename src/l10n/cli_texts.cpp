/*
 * Words what the command line says around its commands: the help, the descriptions of options and
 * exit codes, usage errors, and the progress and outcome of a run. Texts that stand on their own
 * share one table, which cliText reads by the numeric value of a CliText; cliUsageProblem goes
 * through the same table and adds the offending word where the text has a place for it. The
 * remaining functions each look up one sentence through the S argument and then fill its numbered
 * places. A report that could not be saved also draws on the shared storage texts. Nothing is
 * printed here: the finished string goes back to the caller, who chooses the stream and the exit
 * code.
 */
#include "cli_texts.h"

#include "storage_texts.h"

#include <array>

namespace corvane {

// Returns the text as looked up, with its places still open. Some rows carry a %1, such as "the
// reports folder (default: %1)" or "the air pressure in %1", and the caller has to fill it with
// the default or the unit; otherwise the marker itself reaches the reader.
QString cliText(const S& s, CliText text)
{
    // The position of a row is its CliText value, so a new text goes in at the same place in the
    // enum and in the table, and the count rises by one. The group comments are only a guide for
    // the eye: the last two rows, for checking the load cell, are a help text and an option that
    // stand at the end instead of among the others of their kind. Option names, KEY=VALUE, file
    // suffixes and parameter names inside the sentences are what the operator types or looks for,
    // so translations should keep them unchanged.
    static constexpr std::array<S::Entry, 109> entries{{
        // --help
        QT_TRANSLATE_NOOP3("S",
                           "Runs the test programs of a Corvane motor test bench from scripts, "
                           "keeps their reports, exports and compares them.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S", "Commands:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Options:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Options of every command:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Exit codes:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Programs:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Archive commands:", "command line help"),
        QT_TRANSLATE_NOOP3("S", "\"corvane COMMAND --help\" explains a command and its options.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S",
                           "List the benches and other devices on the air, with signal "
                           "strength.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S",
                           "Run a test program on a bench and keep its report: connect, select "
                           "the profile, arm, run, disarm.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S", "List the stored runs, newest first.", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Show the figures and settings of one run.", "command line help"),
        QT_TRANSLATE_NOOP3("S", "Write the PDF report and/or the CSV table of one run.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S", "Compare two to six runs figure by figure.", "command line help"),
        QT_TRANSLATE_NOOP3("S",
                           "Print the settled steps of one run (each throttle held, its first "
                           "second left out: the mean, spread and count of every reading) and "
                           "the resistance and KV fitted over them.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S",
                           "Work out a flight controller's thrust-curve parameters from the "
                           "settled steps of one sweep, mapping or efficiency run, and one "
                           "motor at hover.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S",
                           "Search the archive of runs that left the reports folder, show or "
                           "export one of them, put reports into it or bring one back.",
                           "command line help"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Without --arm nothing is connected and nothing spins: the command says what it "
            "would run and stops. With --arm it finds the bench, connects, selects the profile, "
            "arms, runs the program to its end, sets the throttle to idle, disarms and keeps the "
            "report. Ctrl+C or SIGTERM stops the program, disarms and keeps what was recorded; "
            "a second one ends the process at once. REPORT of the other commands is a file path "
            "or the start of a report's name.",
            "command line help"),
        QT_TRANSLATE_NOOP3(
            "S",
            "The archive keeps every run that left the reports folder, on this computer or on a "
            "lab's PostgreSQL server shared by several benches. A run is the same run when its "
            "start, bench and device are: putting it in again keeps one copy. ID is the number "
            "\"corvane archive list\" shows in its first column.",
            "command line help"),
        QT_TRANSLATE_NOOP3("S", "the archived runs, newest first, that match every filter given",
                           "command line help: archive list"),
        QT_TRANSLATE_NOOP3("S", "the figures and settings of one archived run",
                           "command line help: archive show"),
        QT_TRANSLATE_NOOP3("S",
                           "put every report of a folder into the archive; a run already there "
                           "is counted and kept once",
                           "command line help: archive import"),
        QT_TRANSLATE_NOOP3("S", "write an archived run's report back into the reports folder",
                           "command line help: archive restore"),
        QT_TRANSLATE_NOOP3("S",
                           "write an archived run's report, PDF report and CSV table into a "
                           "folder",
                           "command line help: archive export"),
        QT_TRANSLATE_NOOP3("S", "the virtual bench on a simulated radio, in real time",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the virtual bench on a clock that runs as fast as the computer "
                           "allows (implies --virtual): an hour's program takes seconds",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the reports folder (default: %1)", "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the language of the output (default: the stored choice, else "
                           "the system's)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the units of thrust (g, kgf, N, ozf, lbf) and of temperature (C, F) "
                           "that text and the steps CSV show, either or both, as in N,F "
                           "(default: the stored choice, else g,C); JSON keeps grams and °C",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "machine-readable output: scan, reports, show, compare, steps, tune, "
                           "archive and the end of run",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the session log on standard error as it happens",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "explain the command", "command line option"),
        QT_TRANSLATE_NOOP3("S", "how long to listen (default: 5)", "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the bench by its name or address (default: the only bench on the "
                           "air)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the bench's motor profile to run with (default: its active one)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "a program setting, checked before anything is connected; "
                           "repeatable",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the test name kept with the report", "command line option"),
        QT_TRANSLATE_NOOP3("S", "really run: connect, arm and spin the motor",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "also write the PDF report beside the stored report",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "confirm the propeller is off; a kv run measures the free motor "
                           "and needs it",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the air temperature in %1, kept with the report",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the air pressure in %1", "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the site's altitude in %1, for the standard atmosphere's pressure "
                           "there (instead of --pressure)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the relative humidity in %1", "command line option"),
        QT_TRANSLATE_NOOP3("S", "write the PDF report to FILE", "command line option"),
        QT_TRANSLATE_NOOP3("S", "write the CSV table to FILE", "command line option"),
        QT_TRANSLATE_NOOP3("S", "also write the steps as a CSV table to FILE",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the aircraft's all-up weight in grams, for the hover figures",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the aircraft's motor count (default: 4)", "command line option"),
        QT_TRANSLATE_NOOP3("S", "the pack's capacity in mAh, for the hover time",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the controller's MOT_SPIN_MIN, a fraction (default: 0.15)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the controller's MOT_SPIN_MAX, a fraction (default: 0.95)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the output at 0 % throttle in µs (default: 1000)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the output at 100 % throttle in µs (default: 2000)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "write the ArduPilot parameter file (.param) to FILE",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "write the PX4 shell commands to FILE", "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "the run archive: a SQLite file, or a database on a PostgreSQL server "
                           "whose password comes from the server's password or service file "
                           "(default: the archive the settings name, else the file in this "
                           "computer's data folder)",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S",
                           "runs whose test name, device or bench has words starting with TEXT",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "runs of one program: sweep, endurance, ir, kv, thermal, …",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "runs on one device (motor profile), by its exact name",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "runs started on DATE (YYYY-MM-DD) or later",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "the folder to write into; it is created when needed",
                           "command line option"),
        QT_TRANSLATE_NOOP3("S", "done; for run, the program ran to its end", "command line exit"),
        QT_TRANSLATE_NOOP3("S",
                           "a file could not be read or written, or an unexpected error "
                           "stopped the command",
                           "command line exit"),
        QT_TRANSLATE_NOOP3("S", "bad usage; nothing was touched", "command line exit"),
        QT_TRANSLATE_NOOP3("S", "a safety limit cut the program", "command line exit"),
        QT_TRANSLATE_NOOP3("S",
                           "the bench refused a command (a throttle of the program, the "
                           "disarm) or reported a fault, or nothing was measured",
                           "command line exit"),
        QT_TRANSLATE_NOOP3("S",
                           "the link failed: no bench found, no connection or a dropped "
                           "link",
                           "command line exit"),
        QT_TRANSLATE_NOOP3("S", "interrupted by Ctrl+C or SIGTERM", "command line exit"),
        // usage errors
        QT_TRANSLATE_NOOP3("S", "No command given.", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Unknown command \"%1\".", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Unknown option \"%1\".", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Option %1 needs a value.", "command line error"),
        QT_TRANSLATE_NOOP3("S", "\"%1\" is not a value this option takes.", "command line error"),
        QT_TRANSLATE_NOOP3("S", "%1 is missing.", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Unexpected argument \"%1\".", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Unknown program \"%1\".", "command line error"),
        QT_TRANSLATE_NOOP3("S", "Nothing to write: give %1 FILE, --csv FILE or both.",
                           "command line error"),
        QT_TRANSLATE_NOOP3("S", "\"%1\" is not KEY=VALUE.", "command line error"),
        QT_TRANSLATE_NOOP3("S",
                           "A kv run measures the motor without a propeller: with one on, the "
                           "load slows it and the KV comes out wrong. Take the propeller off "
                           "and confirm with %1.",
                           "command line error"),
        QT_TRANSLATE_NOOP3("S", "%1 must be above the range's minimum.", "command line error"),
        QT_TRANSLATE_NOOP3("S",
                           "At most six runs can be compared at once, and \"%1\" would be "
                           "the seventh. Leave some out, or compare them six at a time.",
                           "command line error"),
        QT_TRANSLATE_NOOP3("S", "%1 takes %2.", "command line error: an option and its range"),
        QT_TRANSLATE_NOOP3("S",
                           "Give --pressure or --altitude, not both: the pressure follows from "
                           "the altitude.",
                           "command line error"),
        QT_TRANSLATE_NOOP3("S", "Unknown archive command \"%1\".", "command line error"),
        QT_TRANSLATE_NOOP3("S",
                           "\"%1\" is no archive: give sqlite:PATH or "
                           "postgresql://USER@HOST:PORT/DB, without a password (the server's "
                           "password file supplies it).",
                           "command line error"),
        // scan
        QT_TRANSLATE_NOOP3("S", "Benches:", "command line scan"),
        QT_TRANSLATE_NOOP3("S", "Other devices:", "command line scan"),
        QT_TRANSLATE_NOOP3("S", "none", "command line scan"),
        QT_TRANSLATE_NOOP3("S", "(no name)", "command line scan"),
        // run
        QT_TRANSLATE_NOOP3("S", "Nothing was connected. Add --arm to run it.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "the bench's active profile", "command line run"),
        QT_TRANSLATE_NOOP3("S", "the only bench on the air", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Looking for benches…", "command line run"),
        QT_TRANSLATE_NOOP3("S", "No bench is on the air.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Armed.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Stopping: the program ends and the motor is disarmed…",
                           "command line run"),
        QT_TRANSLATE_NOOP3("S", "The link to the bench was lost.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "The bench reports a fault.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "The bench did not arm the motor.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "The bench put the motor down.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "The program ran to its end.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Interrupted.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Disarmed.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "The bench did not confirm the disarm: check the motor.",
                           "command line run"),
        QT_TRANSLATE_NOOP3("S", "Nothing was recorded, so no report was kept.", "command line run"),
        QT_TRANSLATE_NOOP3("S", "Nothing was measured: no reading of the bench came through.",
                           "command line run"),
        // check-load-cell
        QT_TRANSLATE_NOOP3("S",
                           "Check the bench's load cell against a known mass: tare, put the "
                           "mass on when asked, read it settled for 3 s, and keep the error for "
                           "the bench. Nothing is corrected: the bench owns its calibration.",
                           "command line help"),
        QT_TRANSLATE_NOOP3("S", "the known mass in grams (required)", "command line option"),
    }};
    // optionMass has to stay the last enumerator, since its value plus one is taken as the number
    // of texts: at value 108 it matches the 109 rows. An enumerator added before it without
    // raising the count stops the build here. The check compares numbers only, so the order of the
    // rows, and a row for every count, remain the editor's care. An enumerator appended after
    // optionMass means this line must name the new one.
    static_assert(entries.size() == size_t(CliText::optionMass) + 1);
    // The index is checked at run time as well: a value outside the enum's range, for instance
    // from a cast, throws std::out_of_range.
    return s.text(entries.at(size_t(text)));
}

// The synopsis is inserted as it is and is not looked up for translation, so command and option
// names in it read the same in every language.
QString cliUsage(const S& s, const QString& synopsis)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Usage: %1", "command line")).arg(synopsis);
}

// Lets a caller report any usage error in the same way, whether or not its text mentions a word.
// With the word "scna" the row for an unknown command gives: Unknown command "scna". The row "No
// command given." ignores the word.
QString cliUsageProblem(const S& s, CliText problem, const QString& word)
{
    // The lookup comes first because the test below has to see the text that will be shown, which
    // may be a translation, and not the English source.
    const QString text = cliText(s, problem);
    // Calling arg() on a text without a place makes Qt log a warning, hence the test. Only the
    // lowest-numbered place is filled, at each spot where it occurs: "%1 takes %2." comes back
    // with its %2 open, and a further arg() has to supply the range.
    return text.contains(QLatin1String("%1")) ? text.arg(word) : text;
}

// The caller passes the settings of the program as one joined string, so the operator sees the
// valid keys at once. For a key "foo" of "sweep" the sentence starts: "foo" is no setting of
// sweep.
QString cliUnknownSetting(const S& s, const QString& key, const QString& program,
                          const QString& keys)
{
    // The key is whatever the operator typed and may contain a percent sign. The single arg() call
    // with three values does not search inserted text again, so a key "%3" stays "%3" and is not
    // replaced by the list of settings.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "\"%1\" is no setting of %2. Its settings: %3.",
                                 "command line error"))
        .arg(key, program, keys);
}

// Words the refusal only; the caller compares the length with the cap. The length is a count, not
// the name, so the name itself does not appear in the message.
QString cliTestNameTooLong(const S& s, qsizetype length, int cap)
{
    // The count chooses the grammatical form, so the sentence is given twice, as an English
    // singular and as the plural that is marked for translation with its numerus forms. Both must
    // carry the same %n and %1. The count belongs to %n and is handled by counted, while arg()
    // only knows numbered places and then sets the cap: 80 characters against a cap of 64 read
    // "The test name has 80 characters, and at most 64 fit".
    return s
        .counted(length,
                 "The test name has %n character, and at most %1 fit: it goes into the report's "
                 "file name, and the file system limits how long a name may be.",
                 QT_TRANSLATE_N_NOOP3("S",
                                      "The test name has %n characters, and at most %1 fit: it "
                                      "goes into the report's file name, and the file system "
                                      "limits how long a name may be.",
                                      "command line error: %1 is the most --name takes"))
        .arg(cap);
}

// Puts a verdict that was worded elsewhere behind the setting it concerns. The label "Duration",
// the input "abc" and the error "not a number" give "Duration (abc): not a number".
QString cliSettingError(const S& s, const QString& label, const QString& typed,
                        const QString& error)
{
    // What was typed goes in unparsed, and all three values in one pass, so a typed "%3" cannot
    // pull the error text into the brackets. The sentence has no full stop of its own; the ending
    // is that of the error.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 (%2): %3",
                                 "command line error: label, what was typed, the verdict"))
        .arg(label, typed, error);
}

// Meant for a run without --bench while more than one bench answers. The names come as one joined
// string, and each should be in a form that --bench accepts, since the text tells the operator to
// pick from them.
QString cliSeveralBenches(const S& s, const QString& benches)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Several benches are on the air: %1. Pick one with --bench.",
                                 "command line error"))
        .arg(benches);
}

// The list of benches seen should not be empty, because the sentence would then end in a bare
// colon and full stop; the table has "No bench is on the air." for that case.
QString cliBenchNotSeen(const S& s, const QString& wanted, const QString& seen)
{
    // The wanted name comes from the operator and the seen names from the radio, so neither is
    // under the program's control. Filling both places in one call keeps a "%2" in the wanted name
    // from being taken for the list.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "No bench \"%1\" is on the air. Benches seen: %2.",
                                 "command line run"))
        .arg(wanted, seen);
}

// Names the profiles the bench does have, joined by the caller, so that a misspelt name can be put
// right without another command.
QString cliUnknownProfile(const S& s, const QString& name, const QString& profiles)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "The bench has no profile \"%1\". Its profiles: %2.",
                                 "command line error"))
        .arg(name, profiles);
}

QString cliConnecting(const S& s, const QString& bench)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Connecting to %1…", "command line run")).arg(bench);
}

// The error is appended as the last thing in the sentence, without a full stop, so a message that
// brings its own punctuation does not end up with two.
QString cliConnectFailed(const S& s, const QString& error)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Could not connect: %1", "command line run")).arg(error);
}

// The reason has to be worded by the caller; a bare code would be shown just as it is.
QString cliBenchRefused(const S& s, const QString& reason)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "The bench refused: %1", "command line run")).arg(reason);
}

// Covers errors that no other text describes, with or without a description of what went wrong.
// The detail is inserted untranslated and may be technical, which fits a text that asks for a
// report.
QString cliUnexpectedError(const S& s, const QString& detail)
{
    // An empty detail needs a sentence of its own: in the one below it would leave "unexpected
    // error: ." with nothing between the colon and the full stop. Two whole sentences, instead of
    // one put together from pieces, also leave translators free in their word order.
    if (detail.isEmpty())
        return s.text(QT_TRANSLATE_NOOP3("S",
                                         "The command stopped on an unexpected error. This is a "
                                         "fault in corvane: please report it with the command "
                                         "line that led to it.",
                                         "command line error"));
    // The two variants differ only in the detail, so a change to the wording belongs in both, and
    // each is a separate source text for the translators.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The command stopped on an unexpected error: %1. This is a fault "
                                 "in corvane: please report it with the command line that led to "
                                 "it.",
                                 "command line error"))
        .arg(detail);
}

// Describes a run that is not started, so the bench and profile may be phrases instead of names.
// The rows "the only bench on the air" and "the bench's active profile" fit the places: "Would run
// sweep on the only bench on the air with the bench's active profile."
QString cliWouldRun(const S& s, const QString& program, const QString& bench,
                    const QString& profile)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Would run %1 on %2 with %3.",
                                 "command line run: program, bench, profile"))
        .arg(program, bench, profile);
}

// The expected duration arrives as finished text, unit included, because the sentence only puts
// "about" before it. With "3 min" it ends in "about 3 min."
QString cliRunning(const S& s, const QString& program, const QString& bench, const QString& profile,
                   const QString& expected)
{
    // The order of the arguments is that of the place numbers: program, bench, profile, duration.
    // All four are strings, so the compiler does not notice two that are swapped.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Running %1 on %2 with %3, about %4.",
                                 "command line run: program, bench, profile, duration"))
        .arg(program, bench, profile, expected);
}

QString cliTestName(const S& s, const QString& name)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Test name: %1", "command line run")).arg(name);
}

// The path closes the line without a full stop, so it can be copied from the terminal whole.
QString cliReportPath(const S& s, const QString& path)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Report: %1", "command line run")).arg(path);
}

// Chooses between two outcomes that differ for the operator: with a journal path the shared
// storage text is used, without one the run is declared lost. The caller must therefore pass no
// path when no journal holds the complete samples, and must not drop a path it has, or the message
// would report a loss that did not happen.
QString cliReportNotSaved(const S& s, const FileWriteFailure& failure,
                          const std::optional<QString>& journalPath)
{
    // The test asks whether a path was given, not whether it is empty: an optional holding an
    // empty string still takes this branch. The optional is passed on whole, as reportNotSavedText
    // takes it in that form.
    if (journalPath)
        return reportNotSavedText(s, failure, journalPath);
    // The failure is worded by fileWriteFailureText with the same S, so the reason comes from the
    // same source of texts as the sentence around it. It stands in the middle, before a full stop,
    // and should read as a clause.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The report was not saved: %1. No journal holds all of its "
                                 "samples, so this run is lost.",
                                 "command line run; %1: why"))
        .arg(fileWriteFailureText(s, failure));
}

QString cliPdfPath(const S& s, const QString& path)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "PDF: %1", "command line run")).arg(path);
}

// The series is inserted as a display name, so the caller looks it up first. The result is a
// fragment without a full stop, short enough for a progress line.
QString cliPastLimit(const S& s, const QString& series)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 past its limit", "command line progress"))
        .arg(series);
}

// Both times come in already formatted, and nothing is calculated or capped here: "0:12" and
// "3:00" give "0:12 of 3:00", and an elapsed time beyond the expected one is shown as it is.
QString cliElapsedOf(const S& s, const QString& elapsed, const QString& expected)
{
    // Even this short text is looked up as a whole, with both places in it, because other
    // languages may need the expected time first; the numbers keep the values apart whatever their
    // order.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 of %2", "command line progress: elapsed, expected"))
        .arg(elapsed, expected);
}

} // namespace corvane
