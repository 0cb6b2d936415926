/*
 * Lays out a FlightControllerTune as rows of name and value, notes and messages for the flight
 * controller card. Fixed wording comes from the table behind tuneText, numbers pass through
 * formatting helpers, and parameter names stay untranslated because they are the controller's own
 * identifiers. The parameter rows and notes depend on the thrust fit and come back empty without
 * it, while the hover rows depend on the hover figures. tuneMissingText goes by the gaps recorded
 * in the tune and says which runs would fill them.
 */
#include "tune_texts.h"

#include "chart_texts.h"
#include "domain/format_fixed.h"
#include "step_texts.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

const QString tuneDash = QStringLiteral("—");

// An absent value gives the dash alone, without its unit; a zero is a value and is printed. With
// one decimal and the unit "%", 23.46 becomes "23.5 %", and with no unit just "23.5", without a
// trailing space.
QString tuneValue(const std::optional<double>& value, int decimals, const QString& unit = {})
{
    if (!value)
        return tuneDash;
    const QString number = formatFixed(*value, decimals);
    return unit.isEmpty() ? number : QStringLiteral("%1 %2").arg(number, unit);
}

// Takes a fraction and leaves the percent sign to the surrounding text: 0.15 gives "15.0".
QString percentOf(double fraction)
{
    return formatFixed(fraction * 100, 1);
}

} // namespace

// Rows are picked by the enumerator's value, so they have to keep the order of TuneText. The
// disambiguation matters here: "Thrust" and "Efficiency" also occur elsewhere in the interface and
// may need other words there.
QString tuneText(const S& s, TuneText text)
{
    static constexpr std::array<S::Entry, 34> entries{{
        QT_TRANSLATE_NOOP3("S", "For the flight controller", "report card title"),
        QT_TRANSLATE_NOOP3("S", "Aircraft and controller", "flight controller card: inputs"),
        QT_TRANSLATE_NOOP3("S", "All-up weight (g)", "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "Motors", "flight controller card: motor count"),
        QT_TRANSLATE_NOOP3("S", "Pack capacity (mAh)", "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "Spin min (fraction)", "flight controller card: MOT_SPIN_MIN"),
        QT_TRANSLATE_NOOP3("S", "Spin max (fraction)", "flight controller card: MOT_SPIN_MAX"),
        QT_TRANSLATE_NOOP3("S", "Output at 0 % (µs)", "flight controller card: PWM_MIN"),
        QT_TRANSLATE_NOOP3("S", "Output at 100 % (µs)", "flight controller card: PWM_MAX"),
        QT_TRANSLATE_NOOP3("S", "Suggested", "flight controller card: section"),
        QT_TRANSLATE_NOOP3("S", "At hover, one motor", "flight controller card: section"),
        QT_TRANSLATE_NOOP3("S", "Thrust", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Throttle", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Current", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Power", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Efficiency", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Hover time", "flight controller card: at hover"),
        QT_TRANSLATE_NOOP3("S", "Thrust-to-weight", "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "The current is one motor's, measured on the bench's supply.",
                           "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "Enter the all-up weight for MOT_THST_HOVER and the hover figures.",
                           "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "THR_MDL_FAC needs steps up to at least 95 % throttle.",
                           "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "Measured", "flight controller chart: trace"),
        QT_TRANSLATE_NOOP3("S", "Linearised", "flight controller chart: trace"),
        QT_TRANSLATE_NOOP3("S", "Hover", "flight controller chart: the hover point"),
        QT_TRANSLATE_NOOP3("S", "Actuator (%)", "flight controller chart: axis"),
        QT_TRANSLATE_NOOP3("S", "Save .param…", "flight controller card: button"),
        QT_TRANSLATE_NOOP3("S", "Save PX4 commands…", "flight controller card: button"),
        QT_TRANSLATE_NOOP3("S", "Copy parameters", "flight controller card: button"),
        QT_TRANSLATE_NOOP3("S", "Copy PX4 commands", "flight controller card: button"),
        QT_TRANSLATE_NOOP3("S", "ArduPilot parameters (*.param)", "file dialog filter"),
        QT_TRANSLATE_NOOP3("S", "PX4 shell commands (*.txt)", "file dialog filter"),
        QT_TRANSLATE_NOOP3("S", "Copied to the clipboard.", "flight controller card"),
        QT_TRANSLATE_NOOP3("S", "Thrust over the actuator", "flight controller chart: title"),
        QT_TRANSLATE_NOOP3("S",
                           "Spin min must be below spin max, and the output at 0 % below the "
                           "output at 100 %.",
                           "flight controller card: inputs"),
    }};
    return s.text(entries.at(size_t(text)));
}

// The expo's cell carries its spread in words next to the number, so it is meant for reading and
// not for parsing back. The spin and PWM rows repeat the settings the tune was made with; the
// hover row shows a dash while there is no hover actuator.
std::vector<TuneRow> ardupilotRows(const S& s, const FlightControllerTune& tune)
{
    if (!tune.fit)
        return {};
    const FlightControllerSettings& settings = tune.settings;
    const QString expo =
        s.text(QT_TRANSLATE_NOOP3("S", "%1 (spread %2 g)",
                                  "flight controller card: the expo and the spread of its slope"))
            .arg(formatFixed(tune.fit->roundedExpo(), 3), formatFixed(tune.fit->spread(), 1));
    return {
        {QStringLiteral("MOT_THST_EXPO"), expo},
        {QStringLiteral("MOT_SPIN_MIN"), QString::number(settings.spinMin)},
        {QStringLiteral("MOT_SPIN_MAX"), QString::number(settings.spinMax)},
        {QStringLiteral("MOT_PWM_MIN"), QString::number(settings.pwmMin)},
        {QStringLiteral("MOT_PWM_MAX"), QString::number(settings.pwmMax)},
        {QStringLiteral("MOT_THST_HOVER"), tuneValue(tune.hoverActuator, 4)},
    };
}

// MOT_SPIN_MIN appears here as well as in ardupilotRows, with another meaning: there it is the
// setting in use, here the value proposed. The two lists have to stay apart, or one name would
// carry two values.
std::vector<TuneRow> suggestionRows(const FlightControllerTune& tune)
{
    if (!tune.fit)
        return {};
    return {{QStringLiteral("MOT_SPIN_ARM"), tuneValue(tune.suggestedSpinArm, 2)},
            {QStringLiteral("MOT_SPIN_MIN"), tuneValue(tune.suggestedSpinMin, 2)}};
}

// A fit without a thrust model factor still gives the row, with a dash; tuneNotes then adds the
// line about the steps it needs.
std::vector<TuneRow> px4Rows(const FlightControllerTune& tune)
{
    if (!tune.fit)
        return {};
    return {{QStringLiteral("THR_MDL_FAC"), tuneValue(tune.thrustModelFactor, 2)}};
}

// Depends on `hover`, not on `fit`, and each figure may still be missing on its own and show a
// dash. Efficiency is labelled with the fixed "g/W" entry, so it has to arrive in grams per watt,
// and throttle arrives in percent already.
std::vector<TuneRow> hoverRows(const S& s, const FlightControllerTune& tune)
{
    if (!tune.hover)
        return {};
    const HoverFigures& hover = *tune.hover;
    const QString minutes = s.text(QT_TRANSLATE_NOOP3("S", "min", "unit: minutes of hover, short"));
    return {
        {tuneText(s, TuneText::hoverThrust),
         tuneValue(hover.thrust, 0, seriesUnit(s, MetricSeries::thrust))},
        {tuneText(s, TuneText::hoverThrottle), tuneValue(hover.throttle, 1, QStringLiteral("%"))},
        {tuneText(s, TuneText::hoverCurrent),
         tuneValue(hover.current, 2, seriesUnit(s, MetricSeries::current))},
        {tuneText(s, TuneText::hoverPower),
         tuneValue(hover.power, 1, seriesUnit(s, MetricSeries::power))},
        {tuneText(s, TuneText::hoverEfficiency),
         tuneValue(hover.efficiency, 2, stepText(s, StepText::efficiencyUnit))},
        {tuneText(s, TuneText::hoverTime), tuneValue(hover.minutes, 1, minutes)},
        {tuneText(s, TuneText::thrustToWeight), tuneValue(tune.thrustToWeight, 2)},
    };
}

QStringList tuneNotes(const S& s, const FlightControllerTune& tune)
{
    if (!tune.fit)
        return {};
    QStringList notes;
    // The order matters: the second branch dereferences the hover thrust, which the first has
    // found present. For 2000 g on 4 motors the share is 500 g; if the linearised thrust at full
    // actuator, linearisedThrust(1), is 450 g, the note quotes 500 and 450.
    if (!tune.settings.hoverThrust())
        notes << tuneText(s, TuneText::noWeight);
    else if (tune.cannotLift())
        notes << s.text(QT_TRANSLATE_NOOP3("S",
                                           "The motor cannot lift its share: %1 g is more than "
                                           "its linearised thrust reaches (%2 g).",
                                           "flight controller card: the share is AUW / motors"))
                     .arg(formatFixed(*tune.settings.hoverThrust(), 0),
                          formatFixed(tune.fit->linearisedThrust(1), 0));
    if (tune.hover)
        notes << tuneText(s, TuneText::currentNote);
    // Checked apart from the weight, so this note can stand beside either of the notes above.
    if (!tune.thrustModelFactor)
        notes << tuneText(s, TuneText::noPx4);
    return notes;
}

// `label` is the field's caption, already translated. Captions such as "Output at 100 % (µs)" hold
// percent signs, which the single arg() call leaves alone. QString::number drops trailing zeros,
// so bounds read "0.5" or "2200"; from a million upwards it would switch to exponent form.
QString tuneInputProblem(const S& s, const QString& label, double lowest, double highest)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "%1: enter a number from %2 to %3.",
                                 "flight controller card: a field that does not read"))
        .arg(label, QString::number(lowest), QString::number(highest));
}

QString tuneMissingText(const S& s, const FlightControllerTune& tune)
{
    // An empty result means nothing is missing and there is no message to show.
    if (!tune.missing.any())
        return {};
    // Has to come before the search below: on an empty list std::minmax_element returns the end
    // iterator twice, and reading a throttle through it would be undefined.
    if (tune.points.empty())
        return s.text(QT_TRANSLATE_NOOP3("S",
                                         "No settled step holds a thrust: the thrust curve needs "
                                         "a sweep, mapping or efficiency run.",
                                         "flight controller: nothing to fit"));
    // Finds both ends in one pass, so the points need not be sorted by throttle.
    const auto [lowest, highest] = std::minmax_element(
        tune.points.begin(), tune.points.end(),
        [](const TunePoint& a, const TunePoint& b) { return a.throttle < b.throttle; });
    QStringList parts;
    // The spin limits are fractions and go through percentOf, whereas a point's throttle is in
    // percent already. With a spin minimum of 0.15 and the lowest step at 20, the sentence quotes
    // 15.0 % and 20.0 %.
    if (tune.missing.low)
        parts << s.text(QT_TRANSLATE_NOOP3("S",
                                           "The steps do not reach down to the spin minimum "
                                           "(%1 %): the lowest is %2 %.",
                                           "flight controller: validity"))
                     .arg(percentOf(tune.settings.spinMin), formatFixed(lowest->throttle, 1));
    if (tune.missing.high)
        parts << s.text(QT_TRANSLATE_NOOP3("S",
                                           "The steps do not reach up to the spin maximum "
                                           "(%1 %): the highest is %2 %.",
                                           "flight controller: validity"))
                     .arg(percentOf(tune.settings.spinMax), formatFixed(highest->throttle, 1));
    // Added whichever end is short, so the advice closes the message after one sentence or two.
    parts << s.text(QT_TRANSLATE_NOOP3("S", "Run a sweep over the whole spin range.",
                                       "flight controller: validity"));
    return parts.join(u' ');
}

} // namespace corvane
