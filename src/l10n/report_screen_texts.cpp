/*
 * Provides the wording of the page for one stored run: fixed labels come from a table searched by
 * key, and sentences with values are built by the functions after it. Those functions translate
 * first and insert values afterwards, because the catalogue knows the sentence with its
 * placeholders, not the finished text. Numbers with a plural go through counted, which deals with
 * %n, while arg fills %1 and up. Programs, stamps, paths and statistics arrive as finished strings
 * and are inserted unchanged.
 */
#include "report_screen_texts.h"

#include <array>
#include <utility>

namespace corvane {

namespace {

QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// Finds the row by its key, not by its position, so rows may stand in any order. A new enumerator
// still needs a row here: nothing at compile time reports a missing one.
QString reportScreenText(const S& s, ReportScreenText text)
{
    using T = ReportScreenText;
    // Rows hold untranslated source text, so the table is built once and still serves whichever
    // catalogue is passed. QT_TRANSLATE_NOOP3 expands to a braced pair of text and note;
    // QT_TRANSLATE_NOOP gives the bare text, which is why those rows add the braces and a null
    // note themselves.
    static const std::array<std::pair<T, S::Entry>, 44> entries{{
        {T::back, QT_TRANSLATE_NOOP3("S", "Back", "leaves a page")},
        {T::more, QT_TRANSLATE_NOOP3("S", "More", "menu of further actions")},
        {T::deleteReport, {QT_TRANSLATE_NOOP("S", "Delete report"), nullptr}},
        {T::deleteTitle, {QT_TRANSLATE_NOOP("S", "Delete this report?"), nullptr}},
        {T::keepIt, QT_TRANSLATE_NOOP3("S", "Keep it", "answer: keeps one report")},
        {T::interrupted,
         {QT_TRANSLATE_NOOP("S", "Recovered after an interruption — the bench stopped reporting "
                                 "before this run reached its end, so it is shorter than the "
                                 "settings below ask for."),
          nullptr}},
        {T::fileRemoved,
         {QT_TRANSLATE_NOOP("S", "This report's file has gone from the reports folder — another "
                                 "program moved or deleted it. The page still shows the run and "
                                 "can export it; it will not be in the list next time."),
          nullptr}},
        {T::deviceTitle, {QT_TRANSLATE_NOOP("S", "Device under test"), nullptr}},
        {T::deviceSubtitle,
         {QT_TRANSLATE_NOOP("S", "The profile this run was recorded against, as it stood at the "
                                 "time."),
          nullptr}},
        {T::noProfile,
         {QT_TRANSLATE_NOOP("S", "No profile was active, so this run names no device."), nullptr}},
        {T::motorKv, {QT_TRANSLATE_NOOP("S", "Motor KV"), nullptr}},
        {T::propeller, {QT_TRANSLATE_NOOP("S", "Propeller"), nullptr}},
        {T::battery, {QT_TRANSLATE_NOOP("S", "Battery"), nullptr}},
        {T::motorPoles, {QT_TRANSLATE_NOOP("S", "Motor poles"), nullptr}},
        {T::bench, QT_TRANSLATE_NOOP3("S", "Bench", "fact: the bench a run was recorded on")},
        {T::settingsTitle, {QT_TRANSLATE_NOOP("S", "What the run was asked to do"), nullptr}},
        {T::settingsSubtitle,
         {QT_TRANSLATE_NOOP("S", "The settings this report was recorded under."), nullptr}},
        {T::recordedTitle, {QT_TRANSLATE_NOOP("S", "Recorded parameters"), nullptr}},
        {T::recordedSubtitle,
         {QT_TRANSLATE_NOOP("S", "Every column the bench sent, whether or not this test was run "
                                 "for it."),
          nullptr}},
        {T::notReported,
         {QT_TRANSLATE_NOOP("S", "Not reported by the bench in this run"), nullptr}},
        {T::runTitle, QT_TRANSLATE_NOOP3("S", "Run", "card: facts of one recorded run")},
        {T::test, QT_TRANSLATE_NOOP3("S", "Test", "fact: the program a run ran")},
        {T::date, QT_TRANSLATE_NOOP3("S", "Date", "fact: the day a run started")},
        {T::started, QT_TRANSLATE_NOOP3("S", "Started", "fact: the time a run started")},
        {T::duration, QT_TRANSLATE_NOOP3("S", "Duration", "fact: how long a run lasted")},
        {T::samples, QT_TRANSLATE_NOOP3("S", "Samples", "fact: how many samples a run holds")},
        {T::filesTitle, {QT_TRANSLATE_NOOP("S", "Files"), nullptr}},
        {T::fileName, QT_TRANSLATE_NOOP3("S", "Report file", "fact: the stored report's name")},
        {T::folder, QT_TRANSLATE_NOOP3("S", "Folder", "fact: the reports folder")},
        {T::firstReport,
         {QT_TRANSLATE_NOOP("S", "The first report of this test has nothing to be compared "
                                 "against. Run it again and both will be here."),
          nullptr}},
        {T::share, QT_TRANSLATE_NOOP3("S", "Share", "hands a report's PDF on")},
        {T::shareTip, {QT_TRANSLATE_NOOP("S", "Send the report (PDF) somewhere else"), nullptr}},
        {T::exportMenu, QT_TRANSLATE_NOOP3("S", "Export", "saves a report to a file")},
        {T::exportTip, {QT_TRANSLATE_NOOP("S", "Save the report to a file you choose"), nullptr}},
        {T::exportCsv, {QT_TRANSLATE_NOOP("S", "CSV — the readings, for a spreadsheet"), nullptr}},
        {T::exportStepsCsv,
         QT_TRANSLATE_NOOP3("S", "Export steps CSV", "report page: export menu")},
        {T::exportPdf, {QT_TRANSLATE_NOOP("S", "PDF — the report, charts and all"), nullptr}},
        {T::building, {QT_TRANSLATE_NOOP("S", "Building the report…"), nullptr}},
        {T::compareWith, {QT_TRANSLATE_NOOP("S", "Compare with…"), nullptr}},
        {T::compare, QT_TRANSLATE_NOOP3("S", "Compare", "compares two reports")},
        {T::compareAgainst, {QT_TRANSLATE_NOOP("S", "Compare against"), nullptr}},
        {T::findingsNone, {QT_TRANSLATE_NOOP("S", "This run yielded no figures."), nullptr}},
    }};
    // A linear search that stops at the first match, so a second row with the same key would never
    // be shown.
    for (const auto& [key, entry] : entries) {
        if (key == text)
            return s.text(entry);
    }
    // A key without a row gives an empty string, so the page shows a blank label and does not
    // fail.
    return {};
}

QString reportDeleteText(const S& s, const QString& program, const QString& stamp, qint64 samples)
{
    // The singular is a plain literal that the translation tools do not collect; the marked plural
    // is the source text under which a catalogue keeps its plural forms. Both must carry the same
    // placeholders, since arg runs on whichever one is chosen.
    return s
        .counted(samples, "The %1 run of %2 goes, with the %n sample behind it.",
                 QT_TRANSLATE_N_NOOP3("S", "The %1 run of %2 goes, with the %n samples behind it.",
                                      "program name, start stamp"))
        .arg(program, stamp);
}

// The sizes pass through shortest before they are inserted, so a 10.0 by 4.5 propeller reads
// "10×4.5" and not "10.0×4.5". Only the blade count takes part in choosing the plural form.
QString reportPropeller(const S& s, const MotorProfile& profile)
{
    return s
        .counted(profile.blades, "%1×%2, %n blade",
                 QT_TRANSLATE_N_NOOP3("S", "%1×%2, %n blades",
                                      "propeller fact: diameter, pitch, blade count"))
        .arg(shortest(profile.diameter), shortest(profile.pitch));
}

// Takes no catalogue, since neither result is translated. A count of 0 or less has no meaning as a
// battery and gives the dash; 1 is the smallest count printed, as "1S".
QString reportBattery(int cells)
{
    // "6S" reads the same in every language the product speaks.
    if (cells < 1)
        return QStringLiteral("—");
    return QStringLiteral("%1S").arg(cells);
}

// The arguments fill %1 to %4 in the order peak, low, mean, last. All four are strings, so a
// swapped pair compiles and shows wrong figures. The numbered placeholders let a translation put
// them in another order.
QString reportSeriesStats(const S& s, const QString& peak, const QString& low, const QString& mean,
                          const QString& last)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "peak %1 · low %2 · avg %3 · ended %4",
                                 "statistics of a recorded parameter"))
        .arg(peak, low, mean, last);
}

// Returns the phrase alone, with no separator in front, and does not treat zero specially, so the
// caller decides whether to show it and how to join it to the statistics.
QString reportMissingReadings(const S& s, int missing)
{
    return s.counted(missing, "%n sample without a reading",
                     QT_TRANSLATE_N_NOOP("S", "%n samples without a reading"));
}

QString reportCompareText(const S& s, const QString& program)
{
    // The program name lands in the middle of a sentence and is not inflected, so a translation
    // has to be worded to take the name as it stands.
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "Another %1 report — the same device to see it drift, a "
                                 "different one for a benchmark.",
                                 "program name"))
        .arg(program);
}

QString reportSavedTo(const S& s, const QString& path)
{
    // The path is inserted last and no further arg call follows, so a percent sign and digit in a
    // folder name stay as they are.
    return s.text(QT_TRANSLATE_NOOP3("S", "Saved to %1", "file path")).arg(path);
}

QString reportWriteFailed(const S& s, const QString& message)
{
    // The reason is shown as received; the catalogue translates just the sentence around it.
    return s.text(QT_TRANSLATE_NOOP3("S", "The file could not be written: %1", "reason"))
        .arg(message);
}

QString reportHandoffFailed(const S& s, const QString& path)
{
    // The text includes the path because the file has been written by then and the operator can
    // still pick it up by hand.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Nothing here would take the file. It is at %1", "file path"))
        .arg(path);
}

} // namespace corvane
