/*
 * Turns a motor profile into display facts and warnings in one pass, keeping nothing between
 * calls. The shared values (KV, full-charge volts, free speed, tip speed) are worked out first,
 * then the facts are appended, then the warnings that compare those values with the limits. A
 * missing KV or a cell count of 0 travels as an empty optional, which ends up as a dash with an
 * explaining note and switches off the checks that depend on it.
 */
#include "profile_insight.h"

#include "format_fixed.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace corvane {

namespace {

constexpr double metresPerInch = 0.0254;

QString fixed(double value, int decimals)
{
    return formatFixed(value, decimals);
}

// A fact's value with `decimals`, followed in English by `englishUnit` (the insight writes
// speed in lower case, as the profile's own fields do), or "—" without a value.
RunFigure fact(const char* key, const char* label, std::optional<double> value, int decimals,
               Unit unit, const char* englishUnit)
{
    RunFigure figure;
    figure.key = QLatin1String(key);
    figure.label = QLatin1String(label);
    figure.number = value ? fixed(*value, decimals) : QStringLiteral("—");
    // The unit goes through fromUtf8 because "cm²" holds a character outside ASCII, which a
    // Latin-1 reading would garble. Without a value the dash stands alone, with no unit behind it.
    figure.display =
        value ? figure.number + QLatin1Char(' ') + QString::fromUtf8(englishUnit) : figure.number;
    figure.value = value;
    figure.unit = unit;
    figure.trend = FigureTrend::neutral;
    return figure;
}

// The English text and the key with its arguments say the same thing twice, so they must change
// together. The arguments stay unrounded while the text is formatted.
void setNote(RunFigure& figure, QString note, const char* key, std::vector<double> args = {})
{
    figure.note = std::move(note);
    figure.noteKey = QLatin1String(key);
    figure.noteArgs = std::move(args);
}

} // namespace

ProfileInsight ProfileInsight::of(const MotorProfile& profile)
{
    const int cells = profile.cells;
    // The wire carries a missing KV as 0, so a KV of 0 is no KV: a motor that does not turn
    // has nothing to compare the limits with.
    std::optional<double> kv;
    if (const std::optional<qint64> value = profile.kvValue(); value && *value > 0)
        kv = double(*value);
    // With 4 cells this is 16.8 V, and a KV of 900 then gives a free speed of 15120 rpm.
    const double full = fullCellVolts * cells;
    std::optional<double> free;
    if (kv && cells != 0)
        free = *kv * full;
    const double diameter = profile.diameter;
    // Circumference in metres times revolutions per second: a 10 inch propeller at 12000 rpm
    // covers 0.798 m 200 times a second, about 160 m/s or Mach 0.47. The product starts from a
    // double, so the division by 60 keeps its fraction.
    const double tip = diameter * std::numbers::pi * metresPerInch * profile.maxRpm / 60;
    const double mach = tip / speedOfSound;
    const double radius = diameter * metresPerInch / 2;
    // The factor turns m² into cm²: 10 inches across gives about 507 cm².
    const double area = std::numbers::pi * radius * radius * 10'000;

    ProfileInsight insight;

    // The fact shows the nominal voltage and its note the full one, so 4 cells read 14.8 V with
    // "4S · 16.8 V full".
    RunFigure pack =
        fact("pack_voltage", "Pack voltage",
             cells == 0 ? std::nullopt : std::optional<double>(nominalCellVolts * cells), 1,
             Unit::volt, "V");
    if (cells == 0)
        setNote(pack, QStringLiteral("0S · the bench does not check the voltage"),
                "battery_check_off");
    else
        setNote(pack,
                QString::number(cells) + QStringLiteral("S · ") + fixed(full, 1) +
                    QStringLiteral(" V full"),
                "cells_and_full_volts", {double(cells), full});
    insight.facts.push_back(std::move(pack));

    RunFigure speed = fact("free_speed", "Free speed at full charge", free, 0, Unit::rpm, "rpm");
    // KV is asked for first, so a profile lacking both KV and cells gets only the KV note.
    if (!kv)
        setNote(speed, QStringLiteral("Set the motor KV to estimate it"), "needs_motor_kv");
    else if (cells == 0)
        setNote(speed, QStringLiteral("Set the cell count to estimate it"), "needs_cells");
    else
        setNote(speed,
                fixed(*kv, 0) + QStringLiteral(" KV × ") + fixed(full, 1) +
                    QStringLiteral(" V, unloaded"),
                "kv_times_volts", {*kv, full});
    insight.facts.push_back(std::move(speed));

    RunFigure tipSpeed =
        fact("tip_speed", "Tip speed at the RPM limit", tip, 0, Unit::metrePerSecond, "m/s");
    setNote(tipSpeed, QStringLiteral("Mach ") + fixed(mach, 2), "mach", {mach});
    insight.facts.push_back(std::move(tipSpeed));

    RunFigure disc = fact("disc_area", "Disc area", area, 0, Unit::squareCentimetre, "cm²");
    setNote(disc,
            fixed(diameter, 1) + QChar(u'×') + fixed(profile.pitch, 1) + QLatin1Char(' ') +
                QString::number(profile.blades) + QStringLiteral("-blade"),
            "prop_size", {diameter, profile.pitch, double(profile.blades)});
    insight.facts.push_back(std::move(disc));

    if (!kv)
        insight.warnings.push_back(
            {QStringLiteral("no_kv"),
             QStringLiteral("No motor KV, so nothing here can be checked against the motor. Add "
                            "it and the rest of the profile can be sanity-checked."),
             {}});
    // Both comparisons are strict and use the unrounded free speed; rounding is for the message
    // alone. At 15120 rpm, limits from 12096 to 22680 raise nothing.
    if (free) {
        const double rounded = std::round(*free);
        const std::vector<double> args{double(profile.maxRpm), rounded, double(cells)};
        if (profile.maxRpm < rpmLowShare * *free)
            insight.warnings.push_back(
                {QStringLiteral("rpm_limit_low"),
                 QStringLiteral("The RPM limit (%1) sits below the ~%2 rpm this motor free-spins "
                                "on %3S. Runs will be cut short before full throttle.")
                     .arg(profile.maxRpm)
                     .arg(fixed(rounded, 0))
                     .arg(cells),
                 args});
        if (profile.maxRpm > rpmHighShare * *free)
            insight.warnings.push_back(
                {QStringLiteral("rpm_limit_high"),
                 QStringLiteral("The RPM limit (%1) is far above the ~%2 rpm this motor can "
                                "reach on %3S, so it will never trip.")
                     .arg(profile.maxRpm)
                     .arg(fixed(rounded, 0))
                     .arg(cells),
                 args});
    }
    // This check needs neither KV nor cells, so it also runs when the free speed is unknown. Mach
    // 0.7 is about 240 m/s, which a 10 inch propeller passes near 18050 rpm.
    if (mach > tipMachLimit)
        insight.warnings.push_back(
            {QStringLiteral("tip_speed"),
             QStringLiteral("At the RPM limit the blade tips reach Mach %1. Past about %2 a prop "
                            "trades thrust for noise.")
                 .arg(fixed(mach, 2), fixed(tipMachLimit, 1)),
             {mach, tipMachLimit}});
    return insight;
}

} // namespace corvane
