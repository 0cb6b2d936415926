/*
 * Puts the low-voltage cut into words for its settings card and for the warning of direct control.
 * The short functions each look up one fixed text in the catalogue they are given; the macro only
 * marks the literals for Qt's lupdate and hands them on untranslated. The note chooses its wording
 * from the cut and the active profile, while the warning fills in a pack voltage worked out by its
 * caller. Nothing is kept between calls.
 */
#include "low_voltage_texts.h"

#include "domain/format_fixed.h"

namespace corvane {

QString lowVoltageTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Low-voltage cut", "settings card title"));
}

QString lowVoltageSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Keeps a long program from running the pack flat",
                                     "settings card subtitle"));
}

QString lowVoltageSwitch(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Stop a program when the pack falls below",
                                     "followed by a number of volts per cell"));
}

QString lowVoltageUnit(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "V per cell", "after the low-voltage cut's number"));
}

QString lowVoltageFieldName(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Low-voltage cut, volts per cell",
                                     "accessible name of a number field"));
}

QString lowVoltageNote(const S& s, const LowVoltageCut& cut,
                       const std::optional<MotorProfile>& profile)
{
    QString what;
    // The order of the tests matters: the off state wins over a missing profile, and the last two
    // branches run only when there is a profile, so profile->cells can be read there. With 4 cells
    // and a floor of 13.2 the text names 4S and 13.20 V.
    if (!cut.on)
        what = s.text(QT_TRANSLATE_NOOP3("S", "Programs run to their end whatever the pack reads.",
                                         "the low-voltage cut is off"));
    else if (!profile)
        what = s.text(QT_TRANSLATE_NOOP3(
            "S", "It uses the active profile's cell count; no profile is active now.",
            "the low-voltage cut"));
    else if (const std::optional<double> floor = cut.packFloor(profile))
        what = s.text(QT_TRANSLATE_NOOP3("S",
                                         "With the active profile (%1S) a program stops when the "
                                         "pack stays below %2 V for a second.",
                                         "%1 is the cell count, %2 the pack voltage"))
                   .arg(profile->cells)
                   .arg(formatFixed(*floor, 2));
    else
        what = s.text(QT_TRANSLATE_NOOP3("S",
                                         "The active profile counts no cells (a bench supply), so "
                                         "nothing is checked.",
                                         "the low-voltage cut"));
    // Joined to whichever of the four sentences was chosen, so it shows even while the cut is off.
    // The blank is added here and must not be part of either translation.
    return what + u' ' +
           s.text(QT_TRANSLATE_NOOP3("S", "Direct control only warns: the throttle is yours there.",
                                     "the low-voltage cut"));
}

// packFloorVolts is shown as given and not checked against cut.voltsPerCell, so the caller must
// pass the floor that belongs to this same cut.
QString lowVoltageWarning(const S& s, const LowVoltageCut& cut, double packFloorVolts)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S",
                                 "The pack has stayed below %1 V (%2 V per cell). Nothing has been "
                                 "stopped — put the motor down and charge the pack.",
                                 "%1 is the pack voltage, %2 the volts per cell"))
        .arg(formatFixed(packFloorVolts, 2), formatFixed(cut.voltsPerCell, 2));
}

} // namespace corvane
