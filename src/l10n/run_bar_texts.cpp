/*
 * Words the run bar by looking up a text in the given catalogue and filling in numbers or names
 * afterwards. The details that follow the title carry their leading "·" inside the translated
 * text, so a translation has to keep it. Sample counts go through S::counted for their plural
 * form, while lengths of time go through runBarClock, which needs no catalogue.
 */
#include "run_bar_texts.h"

#include "domain/format_fixed.h"

#include <algorithm>
#include <cmath>

namespace corvane {

QString runBarMotorArmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Motor armed", "run bar title"));
}

QString runBarNotBeingSaved(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "NOT BEING SAVED",
                                     "run bar: the run's samples are not reaching the disk"));
}

QString runBarNotSaved(const S& s, bool keptInJournal)
{
    // The two outcomes are whole sentences with their own entries, not one text with a swapped
    // ending, so a translation can order each freely.
    if (keptInJournal)
        return s.text(QT_TRANSLATE_NOOP3("S",
                                         "· NOT SAVED · kept in the journal for the next start",
                                         "run bar: the ended run's report could not be written"));
    return s.text(QT_TRANSLATE_NOOP3("S", "· NOT SAVED · only in memory",
                                     "run bar: the ended run's report could not be written"));
}

QString runBarIdlingAt(const S& s, double throttlePercent)
{
    // arg replaces just the "%1" marker; the lone "%" after it is no marker and stays as the
    // percent sign, so 12.5 reads "· idling at 12.5 %".
    return s.text(QT_TRANSLATE_NOOP3("S", "· idling at %1 %", "run bar: the throttle while armed"))
        .arg(formatFixed(throttlePercent, 1));
}

QString runBarRecording(const S& s, qint64 samples)
{
    // With 1 the English reads "· recording · 1 sample", with 20 "· recording · 20 samples". The
    // singular is a plain literal because the catalogue is keyed by the plural form.
    return s.counted(samples, "· recording · %n sample",
                     QT_TRANSLATE_N_NOOP3("S", "· recording · %n samples", "run bar"));
}

QString runBarPastEstimate(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "· past its estimate, still running", "run bar"));
}

QString runBarDone(const S& s, qint64 samples)
{
    return s.counted(samples, "· done · %n sample saved",
                     QT_TRANSLATE_N_NOOP3("S", "· done · %n samples saved", "run bar"));
}

QString runBarStoppedNothingRecorded(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "· stopped · nothing recorded", "run bar"));
}

QString runBarStoppedSaved(const S& s, qint64 samples)
{
    return s.counted(samples, "· stopped · %n sample saved",
                     QT_TRANSLATE_N_NOOP3("S", "· stopped · %n samples saved", "run bar"));
}

QString runBarClock(double seconds)
{
    // Rounding comes before the split into minutes and seconds, so 59.6 s becomes 60 and reads
    // "1:00", never "0:60". A negative length is held at zero.
    const qint64 whole = std::max<qint64>(0, qint64(std::llround(seconds)));
    // Seconds are padded to two digits, so 65 s reads "1:05". Minutes are not carried into hours:
    // 3725 s reads "62:05".
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString runBarElapsedOfExpected(const S& s, double elapsedSeconds, double expectedSeconds)
{
    // Both clocks go in through one arg call and are rounded separately: 75 s of 90 s reads "1:15
    // / ~1:30".
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1 / ~%2",
                                 "run bar: elapsed time / about the expected length"))
        .arg(runBarClock(elapsedSeconds), runBarClock(expectedSeconds));
}

QString runBarDismiss(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Dismiss", "run bar button"));
}

QString runBarStop(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Stop", "run bar button"));
}

QString runBarStopTestAndDisarm(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Stop the test and disarm the motor", "run bar tooltip"));
}

QString runBarDisarm(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Disarm the motor", "run bar tooltip"));
}

QString runBarOpenTab(const S& s, const QString& tab)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Open %1", "run bar title tooltip: a tab's name"))
        .arg(tab);
}

QString runBarDisarmFailed(const S& s, const QString& error)
{
    // The error goes in by the last and sole arg call, so a "%1" inside the error text itself is
    // left as it is.
    return s.text(QT_TRANSLATE_NOOP3("S", "Disarm failed: %1", "notice; %1: the error")).arg(error);
}

} // namespace corvane
