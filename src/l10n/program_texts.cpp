/*
 * Holds the wording for programs and their parameters: names, summaries, descriptions, setting
 * labels and validation messages. Texts for a mode sit in parallel tables indexed by the numeric
 * value of AnalyzeMode, and byMode does the lookup for all four. Setting labels are found by
 * parameter key instead, with a fallback for unknown keys. Error and issue texts switch on a code
 * and reuse those labels where a field has to be named. The tables hold English entries, and the
 * language is chosen when S::text is called.
 */
#include "program_texts.h"

#include <array>

namespace corvane {

namespace {

using ModeEntries = std::array<S::Entry, 9>;

// The enum value is the index, so a table must list its rows in the order of AnalyzeMode, starting
// at zero. Value 2 gives "Fixed Throttle Endurance" from the labels and "Endurance" from the
// titles.
QString byMode(const S& s, const ModeEntries& entries, AnalyzeMode mode)
{
    // at() checks the bounds, so a mode beyond the ninth throws std::out_of_range instead of
    // reading past the table.
    return s.text(entries.at(size_t(mode)));
}

} // namespace

QString modeLabel(const S& s, AnalyzeMode mode)
{
    // Inserting or moving a mode means changing the same row in all four tables. A surplus row
    // does not compile, but a swapped pair does and would put the wrong name on a program.
    static constexpr ModeEntries labels{{
        QT_TRANSLATE_NOOP3("S", "Static Throttle Sweep", "program"),
        QT_TRANSLATE_NOOP3("S", "Step Response", "program"),
        QT_TRANSLATE_NOOP3("S", "Fixed Throttle Endurance", "program"),
        QT_TRANSLATE_NOOP3("S", "Battery IR (Current Steps)", "program"),
        QT_TRANSLATE_NOOP3("S", "KV Estimation", "program"),
        QT_TRANSLATE_NOOP3("S", "ESC Thermal Stress", "program"),
        QT_TRANSLATE_NOOP3("S", "Prop/Motor Mapping", "program"),
        QT_TRANSLATE_NOOP3("S", "Efficiency Analysis", "program"),
        QT_TRANSLATE_NOOP3("S", "Manual Session", "program"),
    }};
    return byMode(s, labels, mode);
}

QString procedureTitle(const S& s, AnalyzeMode mode)
{
    // Short names for tight places. The note "program, short" keeps "Step" here apart from the
    // parameter label "Step", which may need another word in Russian.
    static constexpr ModeEntries titles{{
        QT_TRANSLATE_NOOP3("S", "Sweep", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Step", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Endurance", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Battery IR", "program, short"),
        QT_TRANSLATE_NOOP3("S", "KV", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Thermal", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Mapping", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Efficiency", "program, short"),
        QT_TRANSLATE_NOOP3("S", "Manual", "program, short"),
    }};
    return byMode(s, titles, mode);
}

QString procedureSummary(const S& s, AnalyzeMode mode)
{
    // One or two sentences per mode, in the same row order as the labels.
    static constexpr ModeEntries summaries{{
        QT_TRANSLATE_NOOP3(
            "S", "Sweeps throttle from min to max in steps. Records thrust, current, RPM.",
            "program summary"),
        QT_TRANSLATE_NOOP3("S", "Steps to target throttle and holds. Captures transient response.",
                           "program summary"),
        QT_TRANSLATE_NOOP3("S",
                           "Runs at fixed throttle for a set duration. Monitors thermal buildup.",
                           "program summary"),
        QT_TRANSLATE_NOOP3("S", "Measures battery internal resistance via current step method.",
                           "program summary"),
        QT_TRANSLATE_NOOP3(
            "S", "Estimates motor KV constant from RPM vs voltage at multiple throttle points.",
            "program summary"),
        QT_TRANSLATE_NOOP3("S",
                           "High-throttle thermal stress test. Monitors ESC and motor temperature.",
                           "program summary"),
        QT_TRANSLATE_NOOP3(
            "S", "Creates throttle to thrust, RPM and current mapping for the prop/motor combo.",
            "program summary"),
        QT_TRANSLATE_NOOP3("S", "Calculates thrust-per-watt efficiency at each throttle setpoint.",
                           "program summary"),
        QT_TRANSLATE_NOOP3("S", "The operator drives the throttle; the bench records what happens.",
                           "program summary"),
    }};
    return byMode(s, summaries, mode);
}

QString procedureDescription(const S& s, AnalyzeMode mode)
{
    // The adjacent literals in a row are joined by the compiler into one source string. The spaces
    // at the ends of the pieces are therefore part of the text, and changing any piece changes the
    // key its translation is found by.
    static constexpr ModeEntries descriptions{{
        QT_TRANSLATE_NOOP3(
            "S",
            "Static Throttle Sweep incrementally increases throttle from the minimum to maximum "
            "value in configurable steps, pausing at each step for the dwell time. Captures "
            "voltage, current, RPM, thrust, and temperature at each point. Ideal for building a "
            "complete characterization map of your motor/prop/battery system.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Step Response test jumps from idle to the target throttle immediately and holds. "
            "Records how quickly RPM and thrust rise and stabilize. Useful for PID tuning and "
            "evaluating motor responsiveness.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Fixed Throttle Endurance runs the motor at a constant throttle for the full "
            "duration. Monitors thermal progression over time. Useful for evaluating sustained "
            "performance and thermal safety margins.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Battery Internal Resistance (IR) test applies a series of current-drawing steps and "
            "measures voltage sag. Estimates IR from the change in voltage over the change in "
            "current. Lower IR means a healthier battery.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "KV Estimation measures unloaded RPM at multiple voltage setpoints and fits a linear "
            "model. The slope gives the KV constant (RPM/V). Compare with manufacturer spec to "
            "verify motor health.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "ESC Thermal Stress test runs at high throttle and monitors temperature rise rate. "
            "Identifies thermal bottlenecks. Use with caution — ensure adequate cooling and "
            "monitor in real-time.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Prop/Motor Mapping produces a complete lookup table of throttle to thrust, RPM, "
            "current and power. Useful for flight controller feed-forward tables and simulation "
            "model calibration.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "Efficiency Analysis computes grams-of-thrust per watt at each throttle point. "
            "Identifies the most efficient operating range for endurance flights. Lower "
            "throttle isn't always most efficient.",
            "program description"),
        QT_TRANSLATE_NOOP3(
            "S",
            "A manual session runs no program. The motor is armed, the throttle is set by hand, "
            "and every reading the bench sends is recorded until the motor is disarmed.",
            "program description"),
    }};
    return byMode(s, descriptions, mode);
}

QString paramLabel(const S& s, const ProcedureParam& param)
{
    // The parameter's own label is passed as the fallback, so a parameter missing from the table
    // still has a name, though an untranslated one.
    return settingLabel(s, param.key, param.label);
}

// Works from a bare key, for callers that have no ProcedureParam at hand. "dwellTime" gives "Dwell
// time" in the catalogue's language.
QString settingLabel(const S& s, const QString& key, const QString& fallback)
{
    struct Label {
        const char* key;
        S::Entry entry;
    };
    // The nine rows are parameter keys and have nothing to do with the nine modes; their order
    // does not affect the result because the keys differ.
    static constexpr std::array<Label, 9> labels{{
        {"minThrottle", QT_TRANSLATE_NOOP3("S", "Min throttle", "program parameter")},
        {"maxThrottle", QT_TRANSLATE_NOOP3("S", "Max throttle", "program parameter")},
        {"step", QT_TRANSLATE_NOOP3("S", "Step", "program parameter")},
        {"dwellTime", QT_TRANSLATE_NOOP3("S", "Dwell time", "program parameter")},
        {"duration", QT_TRANSLATE_NOOP3("S", "Duration", "program parameter")},
        {"throttle", QT_TRANSLATE_NOOP3("S", "Throttle", "program parameter")},
        {"targetThrottle", QT_TRANSLATE_NOOP3("S", "Target throttle", "program parameter")},
        {"currentSteps", QT_TRANSLATE_NOOP3("S", "Current steps", "program parameter")},
        {"steps", QT_TRANSLATE_NOOP3("S", "Steps", "program parameter")},
    }};
    for (const Label& label : labels) {
        // The match is exact and case-sensitive, so "step" and "steps" stay two settings and
        // "Step" finds neither.
        if (key == QLatin1String(label.key))
            return s.text(label.entry);
    }
    // Returned as it came, without a lookup.
    return fallback;
}

QString procedureIssueText(const S& s, const ProcedureIssue& issue)
{
    // The first two codes have fixed sentences; checkField leaves the switch for the general
    // phrase below, which names the field.
    switch (issue.code) {
    case ProcedureIssue::Code::minAboveMax:
        return s.text(QT_TRANSLATE_NOOP("S", "Min throttle must be below max throttle."));
    case ProcedureIssue::Code::stepTooLarge:
        return s.text(QT_TRANSLATE_NOOP("S", "Step is larger than the throttle range."));
    case ProcedureIssue::Code::checkField:
        break;
    }
    // The field is named through paramLabel, so it matches the label beside the input: for the key
    // "duration" the text is "Check Duration". An issue without a parameter puts an empty name
    // there.
    return s.text(QT_TRANSLATE_NOOP3("S", "Check %1", "names a parameter field"))
        .arg(issue.param ? paramLabel(s, *issue.param) : QString());
}

// An empty optional means the typed text passed validation; a value is the message to show.
std::optional<QString> paramError(const S& s, const ProcedureParam& param, const QString& text)
{
    // The rule itself lives in ProcedureParam::validate, which reports a kind and bounds. Only the
    // wording is added here, so the two can change independently.
    const std::optional<ParamError> error = param.validate(text);
    if (!error)
        return std::nullopt;
    return paramErrorText(s, *error);
}

// Separate from paramError so that an error obtained elsewhere gets the same wording.
QString paramErrorText(const S& s, const ParamError& error)
{
    switch (error.kind) {
    case ParamError::Kind::required:
        return s.text(QT_TRANSLATE_NOOP3("S", "Required", "typed value"));
    case ParamError::Kind::notANumber:
        return s.text(QT_TRANSLATE_NOOP3("S", "Not a number", "typed value"));
    case ParamError::Kind::wholeNumbersOnly:
        return s.text(QT_TRANSLATE_NOOP3("S", "Whole numbers only", "typed value"));
    case ParamError::Kind::outOfRange:
        break;
    }
    // The bounds are read for the out-of-range case alone; the other kinds return before this.
    // Bounds of 0 and 100 give "Allowed 0 – 100".
    return s.text(QT_TRANSLATE_NOOP3("S", "Allowed %1 – %2", "typed value"))
        .arg(error.min, error.max);
}

} // namespace corvane
