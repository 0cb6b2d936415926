/*
 * Builds the strings of the report commands: table words, comparison verdicts, profile labels and
 * one-line messages. The fixed words sit in constant tables that are read by an enum's numeric
 * value, so the rows of a table and the enumerators must stay in the same order. The messages look
 * up a sentence with numbered places through the S argument first and put the path, name or count
 * in afterwards, so the text that is looked up never depends on the data. Apart from the constant
 * tables there is no state, and the functions can be called in any order.
 */
#include "cli_report_texts.h"

#include <array>

namespace corvane {

// The enumerator serves as the row number: report is 0 and gives "Report", interrupted is 6 and
// gives "interrupted", nothingMovedMuch is 23 and gives the last row.
QString cliReportText(const S& s, CliReportText text)
{
    // 24 is the number of CliReportText enumerators. A new text takes an enumerator, a row at the
    // same position and a higher count; a row too many does not compile, while a row too few
    // leaves a value-initialised entry at the end. The macro only marks a string for Qt's lupdate,
    // so the table holds source texts and the lookup happens on each call.
    static constexpr std::array<S::Entry, 24> entries{{
        QT_TRANSLATE_NOOP3("S", "Report", "command line: column of report file names"),
        QT_TRANSLATE_NOOP3("S", "Program", "command line"),
        QT_TRANSLATE_NOOP3("S", "Device", "command line"),
        QT_TRANSLATE_NOOP3("S", "Test", "command line: the test name"),
        QT_TRANSLATE_NOOP3("S", "Started", "command line"),
        QT_TRANSLATE_NOOP3("S", "Headline", "command line: the run's main figure"),
        QT_TRANSLATE_NOOP3("S", "interrupted", "command line: a run recovered after a crash"),
        QT_TRANSLATE_NOOP3("S", "File", "command line"),
        QT_TRANSLATE_NOOP3("S", "Samples", "command line"),
        QT_TRANSLATE_NOOP3("S", "Status", "command line: how the run ended"),
        QT_TRANSLATE_NOOP3("S", "Ran to its end", "command line: run status"),
        QT_TRANSLATE_NOOP3("S", "Stopped before its end", "command line: run status"),
        QT_TRANSLATE_NOOP3("S", "Recovered after an interruption", "command line: run status"),
        QT_TRANSLATE_NOOP3("S", "Profile", "command line: section"),
        QT_TRANSLATE_NOOP3("S", "Figure", "command line: column"),
        QT_TRANSLATE_NOOP3("S", "Setting", "command line: column"),
        QT_TRANSLATE_NOOP3("S", "Baseline", "command line: the reference run of a comparison"),
        QT_TRANSLATE_NOOP3("S", "Compared", "command line: the run compared with the baseline"),
        QT_TRANSLATE_NOOP3("S", "Change", "command line: column"),
        QT_TRANSLATE_NOOP3("S", "Verdict", "command line: column"),
        QT_TRANSLATE_NOOP3("S", "Settings that differ", "command line: section"),
        QT_TRANSLATE_NOOP3("S", "Both runs were asked to do the same thing.", "command line"),
        QT_TRANSLATE_NOOP3("S", "Neither run produced a figure to compare.", "command line"),
        QT_TRANSLATE_NOOP3("S", "nothing moved much", "command line: comparison summary"),
    }};
    // at() checks the index, so a value beyond the table throws std::out_of_range instead of
    // reading past its end.
    return s.text(entries.at(size_t(text)));
}

QString verdictText(const S& s, DeltaVerdict verdict)
{
    // The rows follow the enumerators of DeltaVerdict, which live in domain/figure_delta.h; a
    // change of order or count there has to be made here too.
    static constexpr std::array<S::Entry, 5> entries{{
        QT_TRANSLATE_NOOP3("S", "better", "command line: verdict"),
        QT_TRANSLATE_NOOP3("S", "worse", "command line: verdict"),
        QT_TRANSLATE_NOOP3("S", "moved",
                           "command line: verdict of a figure without a better "
                           "direction"),
        QT_TRANSLATE_NOOP3("S", "unchanged", "command line: verdict"),
        QT_TRANSLATE_NOOP3("S", "no reading", "command line: verdict when a run lacks the figure"),
    }};
    return s.text(entries.at(size_t(verdict)));
}

// Both counts are printed even when they are zero: 0 and 2 give "0 better, 2 worse".
QString verdictSummary(const S& s, int better, int worse)
{
    // Each arg() fills the lowest place still open, so better must come first; a translation may
    // still print %2 before %1. Chaining is fine here because a number cannot bring a new % place
    // into the text.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 better, %2 worse",
                                 "command line: counts of figures in a comparison"))
        .arg(better)
        .arg(worse);
}

QString profileFieldText(const S& s, ProfileFieldText field)
{
    // The rows hold bare names, without the value or its unit. They must keep the order of
    // ProfileFieldText, from kv at 0 to samplingPeriod at 12.
    static constexpr std::array<S::Entry, 13> entries{{
        QT_TRANSLATE_NOOP3("S", "Motor KV", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Motor poles", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Diameter", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Pitch", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Blades", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Cells in series", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Arm throttle", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Max RPM", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Max current", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Max thrust", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Max ESC temp", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Max motor temp", "profile field"),
        QT_TRANSLATE_NOOP3("S", "Sampling period", "profile field"),
    }};
    return s.text(entries.at(size_t(field)));
}

QString noReportsText(const S& s, const QString& folder)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "No reports are stored in %1.", "command line"))
        .arg(folder);
}

// The candidates arrive as one string, already joined. It should name at least one report, because
// the sentence ends with that list; unknownReportInEmptyFolderText words the case without any.
QString unknownReportText(const S& s, const QString& report, const QString& candidates)
{
    // Both values go in with a single arg() call, which replaces in one pass. A report typed as
    // "run%2" is therefore shown as typed; with chained calls the candidates would land inside
    // that name.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "No report is called or starts with \"%1\"; give a path to a "
                                 "report file or one of: %2",
                                 "command line: %2 lists the stored report names"))
        .arg(report, candidates);
}

// Here %2 is the folder and not a list of names, so the two texts for an unknown report are not
// interchangeable even though their parameters have the same types.
QString unknownReportInEmptyFolderText(const S& s, const QString& report, const QString& folder)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "No report is called or starts with \"%1\": %2 holds none; "
                                 "give a path to a report file",
                                 "command line"))
        .arg(report, folder);
}

QString ambiguousReportText(const S& s, const QString& report, const QString& candidates)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "\"%1\" could be any of several reports; give more of the name: "
                                 "%2",
                                 "command line: %2 lists the matching report names"))
        .arg(report, candidates);
}

// The reason follows the colon as it is given, so the caller supplies it already worded for the
// reader.
QString unreadableFileText(const S& s, const QString& path, const QString& reason)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Could not read %1: %2", "command line"))
        .arg(path, reason);
}

QString notAReportText(const S& s, const QString& path)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 is not a report file", "command line")).arg(path);
}

// Only the wording is here; the size check and the refusal itself are up to the caller, and the
// text names no limit.
QString oversizedReportText(const S& s, const QString& path)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "%1 was refused: it holds far more than a run records, and "
                                 "reading it could fill the memory",
                                 "command line"))
        .arg(path);
}

QString unwritableFileText(const S& s, const QString& path, const QString& reason)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Could not write %1: %2", "command line"))
        .arg(path, reason);
}

QString unusableFolderText(const S& s, const QString& folder)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "The reports folder %1 cannot be opened", "command line"))
        .arg(folder);
}

QString wroteFileText(const S& s, const QString& path)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Wrote %1", "command line: an exported file")).arg(path);
}

} // namespace corvane
