/*
 * Words the arming, throttle, test name, recording and bench menu controls from the catalogue it
 * is given. The functions hold no state and take no decision about the motor: where a control has
 * one text for armed and another for disarmed, or one for kept and another for not kept, the
 * caller picks the function. Percentages computed here share one helper, so they carry the same
 * precision.
 */
#include "run_control_texts.h"

#include "domain/format_fixed.h"

namespace corvane {

namespace {

// The product writes its numbers with a point in every language.
QString oneDecimal(double value)
{
    // One place sets the decimals for the held throttle and the idle floor; changing it changes
    // both texts.
    return formatFixed(value, 1);
}

} // namespace

QString holdToArmText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Hold to ARM", "a button pressed and held to arm"));
}

QString holdToArmTooltip(const S& s)
{
    // Without a translator comment the macro yields a bare string, which takes the text(const
    // char*) overload; the NOOP3 form yields a pair that becomes an S::Entry.
    return s.text(QT_TRANSLATE_NOOP("S", "Press and hold to arm the motor"));
}

QString throttleBarTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "THROTTLE", "caption of the throttle bar"));
}

QString throttleHolding(const S& s, double percent)
{
    // The spaced "%" after the marker is literal text, so it needs no escaping and survives arg.
    return s.text(QT_TRANSLATE_NOOP3("S", "holding %1 %", "the throttle the bench holds now"))
        .arg(oneDecimal(percent));
}

QString throttleRawCaption(const S& s, int raw)
{
    // The raw value is written in plain decimal digits with no grouping, so 1046 reads "DShot
    // 1046".
    return s.text(QT_TRANSLATE_NOOP3("S", "DShot %1", "raw motor command value"))
        .arg(QString::number(raw));
}

QString throttleLocked(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Throttle is locked."));
}

QString throttleResetText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Reset", "throttle back to idle"));
}

QString throttleResetTooltip(const S& s, double floorPercent)
{
    // The floor is passed in rather than read from a profile, so the tooltip is right just as long
    // as the caller asks again after the profile changes.
    return s.text(QT_TRANSLATE_NOOP("S", "Reset the throttle to the profile idle, %1 %"))
        .arg(oneDecimal(floorPercent));
}

QString throttleStepTooltip(const S& s, const QString& stepLabel)
{
    // The label is inserted as given, sign and decimals included, and is not passed through
    // oneDecimal; the caller keeps it in step with what the button shows.
    return s.text(QT_TRANSLATE_NOOP3("S", "%1 % of the usable range", "throttle step"))
        .arg(stepLabel);
}

QString testNameCardTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "This test", "card title"));
}

QString testNameLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Test name"));
}

QString testNameHint(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Prop A vs B, second try", "example test name"));
}

QString testNameExplanation(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "What to call this run. It leads the report and the "
                                         "exported file; leave it empty and the report reads by "
                                         "its procedure."));
}

QString testNameAtCap(const S& s, int cap)
{
    // The cap also picks the plural form: 1 gives "At most 1 character", 60 gives "At most 60
    // characters". The singular sentence must be edited together with the plural one, as the
    // English fallback uses both.
    return s.counted(cap,
                     "At most %n character: the test name goes into the report's file name, and "
                     "the file system limits how long a name may be.",
                     QT_TRANSLATE_N_NOOP3("S",
                                          "At most %n characters: the test name goes into the "
                                          "report's file name, and the file system limits how "
                                          "long a name may be.",
                                          "under the test name field"));
}

QString liveTelemetryTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Live telemetry"));
}

QString onChartCount(const S& s, int count)
{
    // English has the same words for one and for many, yet the count still goes through counted,
    // because Russian may need a different form for each count.
    return s.counted(count, "%n on chart",
                     QT_TRANSLATE_N_NOOP3("S", "%n on chart", "readings shown on the chart"));
}

QString noneOnChart(const S& s)
{
    // Zero has its own wording; onChartCount would read "0 on chart", so the caller has to choose
    // this one for an empty chart.
    return s.text(QT_TRANSLATE_NOOP3("S", "None on chart", "readings shown on the chart"));
}

QString recordText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Record", "keep the session's telemetry"));
}

QString recordingKeptText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Telemetry is kept from arming until disarm"));
}

QString recordingNotKeptText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This session is not being kept"));
}

QString recordLockedTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Stand the motor down to change this"));
}

QString benchOptionsTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Bench options"));
}

QString forceArmItem(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Force arm — bypass firmware checks"));
}

QString tareItem(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Tare load cell"));
}

QString tareItemArmed(const S& s)
{
    // A separate entry rather than tareItem with a suffix, so the whole line is translated as one;
    // a change to the item's name has to be made in both.
    return s.text(QT_TRANSLATE_NOOP("S", "Tare load cell — disarm first"));
}

QString resetEscItem(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Reset ESC"));
}

QString resetEscItemArmed(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Reset ESC — disarm first"));
}

} // namespace corvane
