/*
 * Words the load-cell check from the card's instructions through its running stages to the result,
 * and later the age and warnings of the last check. The texts only report: the stage, the failure,
 * the error and the standing's flags are worked out before they get here. loadCellReportText
 * stacks the checked line and the warnings, and the error is formatted in one place for both the
 * checked line and the result. An empty string or list means there is nothing to show.
 */
#include "load_cell_texts.h"

#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "quantity_texts.h"
#include "unit_texts.h"

namespace corvane {

namespace {

// A tenth of a gram: finer than the cell's noise, and the entry's step.
constexpr int massDecimals = 1;

} // namespace

// Takes no DisplayUnits on purpose of its contract: the number is printed as grams without
// conversion, unlike the figures in loadCellResultText.
QString loadCellGramsText(const S& s, double grams)
{
    return formatFixed(grams, massDecimals) + QChar(' ') + unitText(s, Unit::gram);
}

QString loadCellErrorText(const S& s, double errorPercent)
{
    return formatSigned(errorPercent, 1) + QChar(' ') + unitText(s, Unit::percent);
}

QString loadCellCheckedText(const S& s, const LoadCellCheckResult& check, int ageDays)
{
    const QString error = loadCellErrorText(s, check.errorPercent());
    // Day 0 has a sentence of its own so that the line never reads "0 days ago". From 1 on, the
    // count picks between the singular and the plural form.
    if (ageDays == 0)
        return s.text(QT_TRANSLATE_NOOP("S", "Load cell checked today: %1")).arg(error);
    // Only the plural form carries the translation marker; the English singular is handed over
    // beside it. The two must keep the same placeholders, %n for the count and %1 for the error.
    return s
        .counted(ageDays, "Load cell checked %n day ago: %1",
                 QT_TRANSLATE_N_NOOP("S", "Load cell checked %n days ago: %1"))
        .arg(error);
}

QString loadCellReportText(const S& s, const LoadCellStanding& standing)
{
    // Without a check the result is empty, whatever the standing's warning flags say.
    // loadCellNeverCheckedText is a separate call for a caller that wants to say so.
    if (!standing.check)
        return {};
    QStringList lines{loadCellCheckedText(s, *standing.check, standing.ageDays)};
    lines.append(loadCellWarningTexts(s, standing));
    return lines.join(QChar('\n'));
}

QString loadCellNeverCheckedText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Load cell never checked against a known mass"));
}

// The two flags are tested independently, so a check that is both too far off and too old gives
// two warnings, the error first.
QStringList loadCellWarningTexts(const S& s, const LoadCellStanding& standing)
{
    QStringList warnings;
    if (standing.errorTooLarge) {
        // The figure comes from the limit constant, so the sentence follows a change of it. It is
        // printed without decimals, which would hide the fraction of a limit such as 2.5.
        warnings.append(
            s.text(QT_TRANSLATE_NOOP("S", "The load cell read more than %1 off the known mass: "
                                          "its thrust cannot be trusted. Have the bench "
                                          "recalibrated, then check it again."))
                .arg(formatFixed(LoadCellCheckResult::errorLimitPercent, 0) + QChar(' ') +
                     unitText(s, Unit::percent)));
    }
    // Names the age limit and not the actual age, which loadCellCheckedText already gives.
    if (standing.outOfDate) {
        warnings.append(s.counted(LoadCellCheckResult::ageLimitDays,
                                  "The load cell's last check is more than %n day old: check "
                                  "it again with a known mass.",
                                  QT_TRANSLATE_N_NOOP("S", "The load cell's last check is more "
                                                           "than %n days old: check it again "
                                                           "with a known mass.")));
    }
    return warnings;
}

QString loadCellCardTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Load-cell check"));
}

QString loadCellCardSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "How far the thrust reads off a known mass"));
}

// The 3 s is written into the sentence here and again in loadCellStageText, not taken from a
// constant, so a change of the reading time has to be carried into both texts and their
// translations.
QString loadCellCardSteps(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Take everything off the load cell and start: the bench tares it. Then put the "
             "mass on as the thrust would pull; once it has settled, the cell is read for 3 s "
             "and the error is its share of the mass."));
}

QString loadCellNothingCorrected(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Nothing is corrected: the bench owns its calibration. "
                                         "This only checks it."));
}

QString loadCellMassLabel(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Known mass (%1)", "load-cell check: %1 is grams"))
        .arg(unitText(s, Unit::gram));
}

QString loadCellStartAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Start check"));
}

QString loadCellCancelAction(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Cancel check"));
}

// The connection is tested first: with no bench connected the user is told to connect, even if
// `armed` is set. Callers can take an empty result as leave to start.
QString loadCellStartBlocked(const S& s, bool connected, bool armed)
{
    if (!connected)
        return s.text(QT_TRANSLATE_NOOP("S", "Connect a bench to check its load cell."));
    if (armed)
        return s.text(QT_TRANSLATE_NOOP("S", "Disarm first: a turning propeller pulls on the "
                                             "load cell."));
    return {};
}

// `massGrams` is used only while waiting for the mass; the other stages ignore it.
QString loadCellStageText(const S& s, LoadCellCheckStage stage, double massGrams)
{
    switch (stage) {
    case LoadCellCheckStage::taring:
        return s.text(QT_TRANSLATE_NOOP("S", "Taring the load cell…"));
    case LoadCellCheckStage::waitingForMass:
        return s.text(QT_TRANSLATE_NOOP("S", "Put the %1 mass on the load cell."))
            .arg(loadCellGramsText(s, massGrams));
    case LoadCellCheckStage::settling:
        return s.text(QT_TRANSLATE_NOOP("S", "The mass is on: letting it settle…"));
    case LoadCellCheckStage::reading:
        return s.text(QT_TRANSLATE_NOOP("S", "Reading the load cell for 3 s…"));
    // These stages have no step to announce. A finished check is worded by loadCellResultText and
    // a failed one by loadCellFailureText.
    case LoadCellCheckStage::idle:
    case LoadCellCheckStage::done:
    case LoadCellCheckStage::failed:
        return {};
    }
    Q_UNREACHABLE();
}

// The two minutes and the 3 s below are plain text as well and have to be kept in step with the
// check's own time limits.
QString loadCellFailureText(const S& s, LoadCellCheckFailure failure)
{
    switch (failure) {
    case LoadCellCheckFailure::massNeverCame:
        return s.text(QT_TRANSLATE_NOOP("S", "No mass came on the load cell within two minutes "
                                             "of the tare. Start again and put the mass on "
                                             "when asked."));
    case LoadCellCheckFailure::linkLost:
        return s.text(QT_TRANSLATE_NOOP("S", "The link to the bench was lost during the check. "
                                             "Reconnect and start again."));
    case LoadCellCheckFailure::noReadings:
        return s.text(QT_TRANSLATE_NOOP("S", "The bench sent no load-cell reading for 3 s. Check "
                                             "that it reports thrust, then start again."));
    case LoadCellCheckFailure::motorArmed:
        return s.text(QT_TRANSLATE_NOOP("S", "The motor was armed during the check: a turning "
                                             "propeller pulls on the load cell. Disarm and "
                                             "start again."));
    }
    Q_UNREACHABLE();
}

// Both masses are shown as thrust in the chosen unit, but the percentage comes from the check
// itself and not from the rounded figures, so it is the same in grams and in newtons.
QString loadCellResultText(const S& s, const LoadCellCheckResult& check, const DisplayUnits& units)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Read %1 of %2: %3"))
        .arg(thrustText(s, units, check.readGrams, massDecimals),
             thrustText(s, units, check.massGrams, massDecimals),
             loadCellErrorText(s, check.errorPercent()));
}

QString loadCellNotTaredWarning(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The load cell was not tared since connecting: thrust "
                                         "is measured from the zero the bench last took. Tare "
                                         "it before the next run."));
}

} // namespace corvane
