/*
 * Supplies the compare page's wording: marked English source texts are looked up through the S
 * passed in, and their numbered places are filled with values the caller has ready. The
 * QT_TRANSLATE_NOOP markers translate nothing themselves; they let Qt's lupdate find the texts,
 * which is why these stay literals inside them. A time gap goes through formatGap and a setting's
 * unit through paramUnit before joining a text. Nothing is stored here, so a page that changes its
 * language has to ask again.
 */
#include "compare_texts.h"

#include "domain/procedure_spec.h"
#include "formats.h"
#include "report_texts.h"

#include <QStringList>

namespace corvane {

// The program name goes in as it is, without a lookup, so it must arrive in the language the page
// is shown in.
QString compareTitle(const S& s, const QString& programName)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Compare · %1", "page title; %1 is the program name"))
        .arg(programName);
}

// A word this short can need different translations in different places. In Qt's catalogues the
// second string is part of the entry's identity, so rewording it detaches the existing
// translations just as rewording the text would.
QString compareBack(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Back", "leaves the compare page"));
}

QString compareSameDevice(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "The same device, twice", "two runs compared"));
}

QString compareTwoDevices(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Two devices", "two runs compared"));
}

QString compareApart(const S& s, std::chrono::milliseconds gap)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 apart",
                                 "time between the starts of two runs; %1 is \"1 hour\""))
        .arg(formatGap(s, gap));
}

QString compareNothingMoved(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "nothing moved much",
                                     "two runs compared: no figure better or worse"));
}

// Chained arg() calls fill the lowest numbered place left. With 3 and 1 the text becomes "3
// better, %2 worse", then "3 better, 1 worse". This is sound because a number can't bring in a new
// place marker, as a name could.
QString compareBetterWorse(const S& s, int better, int worse)
{
    return s
        .text(
            QT_TRANSLATE_NOOP3("S", "%1 better, %2 worse", "two runs compared: counts of figures"))
        .arg(better)
        .arg(worse);
}

QString compareSwapTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Swap which run is the baseline"));
}

QString compareBaseline(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Baseline", "the run compared against"));
}

QString compareCompared(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Compared", "the run set against the baseline"));
}

QString compareRunFacts(const S& s, const QString& stamp, qint64 samples, const QString& span)
{
    // The three values go in with one arg() call, so a "%2" inside the stamp or the span would
    // stay plain text. That overload takes strings, hence QString::number, which writes 1200
    // without a group separator.
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 · Samples: %2 · %3",
                                 "a run's start, its sample count and its length"))
        .arg(stamp, QString::number(samples), span);
}

// Works backwards from finished text: finds the parameter by its key, cuts the unit the spec gives
// it off the end of the value and puts the translated unit there. The number itself is never
// parsed or rounded.
QString compareSettingValue(const S& s, AnalyzeMode mode, const QString& key, const QString& value)
{
    for (const ProcedureParam& param : ProcedureSpec::of(mode).params) {
        // The space belongs to the suffix, so that a unit matches only as a whole word: "2 ms"
        // ends with "s" but not with " s". For "2 s" the suffix is two characters long, chopping
        // leaves "2", and the space is added again before the translated unit.
        const QString suffix = QLatin1Char(' ') + param.unit;
        if (param.key == key && !param.unit.isEmpty() && value.endsWith(suffix))
            return value.chopped(suffix.size()) + QLatin1Char(' ') + paramUnit(s, param.unit);
    }
    // Reached when the key is unknown to this mode, the parameter has no unit or the value doesn't
    // end with it. Showing the value untouched loses nothing.
    return value;
}

QString compareSettingsDiffer(const S& s, const QString& changed)
{
    return s
        .text(QT_TRANSLATE_NOOP3(
            "S", "Settings differ: %1. The figures answer slightly different questions.",
            "%1 lists the changed settings"))
        .arg(changed);
}

QString compareSameDeviceNote(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "One device measured twice: what changed is the hardware itself, or the day."));
}

// The argument order matters: the baseline fills %1 and the compared device %2. A translation may
// swap the two places in its sentence without a change here.
QString compareTwoDevicesNote(const S& s, const QString& baseline, const QString& compared)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 against %2 on the same test",
                                 "%1 and %2 are the devices of two runs"))
        .arg(baseline, compared);
}

// Both bench names are filled in by one call, so a name that happens to contain "%2" can't swallow
// the other.
QString compareTwoBenches(const S& s, const QString& baseline, const QString& compared)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "Two different benches took these readings, so part of any "
                                 "difference is the instruments — two load cells rarely "
                                 "agree on a gram. (%1 and %2)",
                                 "%1 and %2 are the names of the two benches"))
        .arg(baseline, compared);
}

QString compareFiguresTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Figure by figure", "card title on the compare page"));
}

QString compareFiguresSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "Every number both reports produced, the baseline first."));
}

QString compareNoFigures(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Neither run produced a figure to compare."));
}

QString compareNoReading(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP3("S", "no reading", "delta badge: one of the runs lacks the figure"));
}

QString compareSettingsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Settings", "a program's settings on the compare page"));
}

QString compareSameSettings(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Both runs were asked to do the same thing."));
}

QString compareDifferentSettings(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The two runs were not asked to do the same thing."));
}

QString compareNoSettings(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This test has no settings of its own."));
}

// The count selects the plural form, so it goes to counted() together with the text instead of
// through arg(). Only the plural stands in the marker for lupdate; the English singular is passed
// beside it as a plain literal. A language with more than two forms gets them from its catalogue.
QString compareRunsTitle(const S& s, int runs)
{
    return s.counted(runs, "%n run of one test",
                     QT_TRANSLATE_N_NOOP3("S", "%n runs of one test", "runs compared"));
}

// The number is printed unchanged, so a caller that counts its runs from zero has to add one.
QString compareRunCaption(const S& s, int number)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Run %1",
                                 "a compared run's caption; %1 is its place among the runs"))
        .arg(number);
}

QString compareChooseBaseline(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Choose the baseline",
                                     "the run every other run is compared against"));
}

QString compareAgainstBaseline(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S",
                                     "Each run's value, and under it the change from the baseline",
                                     "figures of several runs compared"));
}

QString compareFigureColumn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Figure", "a column of compared figures"));
}

QString compareSettingColumn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Setting", "a column of compared settings"));
}

QString compareDifferentTestsOfMany(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Runs of different tests measure different things. Pick runs of one test only."));
}

// The formula is only wording; nothing here computes it, so it has to agree with the code that
// judges the changes. With s₁ = s₂ = 3 and n₁ = n₂ = 9 it gives 2 √(1 + 1), about 2.83, and a
// change of 2.5 counts as noise.
QString compareSameThrottleOfMany(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S",
                                     "Each throttle every run settled at, against the baseline. A "
                                     "change within 2 √(s₁²/n₁ + s₂²/n₂) is within noise.",
                                     "compare: the shared steps card's subtitle over three runs "
                                     "or more"));
}

QString compareSameThrust(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "At the same thrust", "a card of the compare page"));
}

QString compareSameThrustNote(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S", "What each run needs for thrusts every run reached, read between its settled steps",
        "the same thrust card's subtitle"));
}

// Sharing must hold across the whole set: runs settled over 200 to 500, 400 to 900 and 600 to 1000
// overlap in pairs, yet no thrust lies in all three.
QString compareNoSharedThrust(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3(
        "S",
        "The runs share no thrust range: no thrust lies within the settled steps of every run.",
        "the same thrust card"));
}

QString compareThrustColumn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Thrust", "a column of thrust levels"));
}

QString compareExportPdf(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Export PDF", "saves the compare page as a PDF"));
}

QString compareRunsLegend(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Runs", "the PDF's list of compared runs"));
}

} // namespace corvane
