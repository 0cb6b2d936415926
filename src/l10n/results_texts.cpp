/*
 * Supplies the wording of the report archive: the empty page, the filter, the history of figures,
 * picking two runs to compare, the summary card, deletion and the notices for unreadable files.
 * Every function is a lookup in the catalogue passed in, some then filling in a name, date, path
 * or count. Nothing is remembered between calls, so a sentence made of parts, like the filter
 * line, has to be put together by the caller from the parts returned here.
 */
#include "results_texts.h"

namespace corvane {

QString resultsEmptyTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No reports yet"));
}

QString resultsEmptyText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Every finished run is filed here with its date, and any "
                                         "two runs of one test can be compared."));
}

QString resultsPickTest(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Pick a test"));
}

QString resultsFilterTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Reports", "results: the archive list's title"));
}

QString resultsFilterHint(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Newest first. Narrow to one test and one device to read its history."));
}

// Expects parts that are already translated and joined. With a test named "Thrust sweep" and a
// device named "Rig A", the parts "Thrust sweep on Rig A" give "Only Thrust sweep on Rig A."
QString resultsFilterOnly(const S& s, const QString& parts)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Only %1.",
                                 "results filter; %1 is a test's name and/or \"on\" a device"))
        .arg(parts);
}

// Yields a fragment, not a sentence: it starts in lower case and has no full stop, so it can stand
// alone or after a test's name inside resultsFilterOnly.
QString resultsOnDevice(const S& s, const QString& device)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "on %1", "results filter; %1 is a device's name"))
        .arg(device);
}

QString resultsCompare(const S& s)
{
    // The same English word labels a button on the report page under a different note, so the two
    // are translated separately.
    return s.text(QT_TRANSLATE_NOOP3("S", "Compare", "results: compare two reports"));
}

QString resultsTestRow(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Test", "results: the row of test filter chips"));
}

QString resultsDeviceRow(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Device", "results: the row of device filter chips"));
}

QString resultsAllTests(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "All tests"));
}

QString resultsAllDevices(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "All devices"));
}

QString resultsHistoryTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "History across every parameter"));
}

QString resultsDeviceCount(const S& s, qint64 count)
{
    static constexpr S::Entry other =
        QT_TRANSLATE_N_NOOP3("S", "%n devices", "results: the devices a history spans");
    // The literal is the English wording for one device; the marked entry covers the other counts
    // and is the one the translation tools collect, with its plural forms.
    return s.counted(count, "%n device", other);
}

// Meant for counts of 2 and up: the sentence is plural throughout and goes through text, not
// counted, so a count of 1 would read "1 different devices". The caller has to make that check.
QString resultsDifferentDevices(const S& s, qint64 count)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "These runs are of %1 different devices, so this is a "
                                 "comparison and not a trend. Pick one device to follow it "
                                 "over time.",
                                 "%1 is a number of devices, at least 2"))
        .arg(count);
}

QString resultsNoFigureYet(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No run of this test has produced a figure yet."));
}

// Both values are inserted by one arg call, so a figure whose text happens to contain "%2" is not
// filled in again with the date. The figure arrives with its unit and rounding already applied.
QString resultsTraceBest(const S& s, const QString& display, const QString& date)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "best %1 on %2",
                                 "figure history; %1 is a figure's value, %2 a date"))
        .arg(display, date);
}

QString resultsTraceSince(const S& s, const QString& date)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "since %1", "figure history; %1 is a date")).arg(date);
}

// The number stands after a label, so the wording is the same for 1 and for 412 and needs no
// plural forms.
QString resultsSamples(const S& s, qint64 count)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Samples: %1", "a report's number of samples"))
        .arg(count);
}

QString resultsComparing(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Comparing"));
}

// The stamp is already formatted text; this adds the mark that the picked run comes from the
// archive.
QString resultsArchivedPick(const S& s, const QString& stamp)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1, archived",
                                 "results: a picked run's start, from the archive"))
        .arg(stamp);
}

QString resultsReadyToCompare(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Ready to compare."));
}

QString resultsDifferentTests(const S& s)
{
    // This is the refusal that pairs with resultsReadyToCompare: the two picked runs must share a
    // test, while their devices may differ.
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Two runs of different tests measure different things. Pick two of the same test."));
}

QString resultsCancel(const S& s)
{
    // This cancel leaves the picking of reports. The one that answers a question with no has
    // another note, so a language may use a different word for each.
    return s.text(QT_TRANSLATE_NOOP3("S", "Cancel", "results: leave picking reports to compare"));
}

QString resultsLogTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "The log", "results: the card summing up the archive"));
}

QString resultsDevicesMeasured(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Devices measured"));
}

QString resultsNewest(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Newest", "results: the newest report's start"));
}

QString resultsOldest(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Oldest", "results: the oldest report's start"));
}

QString resultsKeptHere(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Reports are kept on this computer, so a run recorded "
                                         "today can be read against one from last month — or "
                                         "against another device."));
}

QString resultsDeleteAll(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Delete all reports"));
}

QString resultsDeleteAllQuestion(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Delete every report?"));
}

QString resultsDeleteAllText(const S& s, qint64 count)
{
    // The wording for one and the wording for many are the same sentence, written out twice. An
    // edit to one copy has to be made in the other, or the text would change with the count.
    return s.counted(count,
                     "All %n reports go, on this device as well as here. Runs already exported "
                     "as CSV are not touched.",
                     QT_TRANSLATE_N_NOOP("S", "All %n reports go, on this device as well as here. "
                                              "Runs already exported as CSV are not touched."));
}

QString resultsKeepThem(const S& s)
{
    // Plural on purpose, as it answers the question about every report; the page of a single run
    // has its own "Keep it".
    return s.text(QT_TRANSLATE_NOOP3("S", "Keep them", "answer: keep every report"));
}

QString resultsDeleteAllAnswer(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Delete all", "answer: delete every report"));
}

QString resultsFolderUnreadable(const S& s, const QString& path)
{
    // The last clause promises that the list stays on screen while the folder cannot be read, so a
    // failed read must not be treated as an empty folder.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The reports folder %1 cannot be read. Check that it still "
                                 "exists and that your account may open it; the reports "
                                 "listed here stay until then.",
                                 "%1 is a folder's path"))
        .arg(path);
}

QString resultsReportUnreadable(const S& s, const QString& report)
{
    // The report is named by its file name because the advice is to put that file back, and the
    // operator needs to know which one to look for.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The report %1 could not be opened: its file was moved, changed "
                                 "or deleted outside this application. Put the file back in the "
                                 "reports folder to open it.",
                                 "%1 is a report's file name"))
        .arg(report);
}

} // namespace corvane
