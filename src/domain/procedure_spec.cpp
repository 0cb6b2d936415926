/*
 * Holds the fixed catalogue of programs and turns a set of parameter values into a throttle plan.
 * ProcedureSpec::of() builds the catalogue on first use and indexes it by mode; defaults() and
 * crossIssues() supply and check values; schedule() picks the shape of the plan. The time and
 * point estimates are both read from that plan, so they follow any change made in schedule(). Keys
 * are plain strings shared between the catalogue, crossIssues() and schedule(), and must be
 * spelled alike in all three.
 */
#include "procedure_spec.h"

#include <cmath>

namespace corvane {

namespace {

// Builds a parameter that accepts fractions. The bounds are inclusive in validate(), and the
// maximum is an int, so an upper limit can only be a whole number.
ProcedureParam realParam(const char* key, const char* label, const char* unit, double fallback,
                         double min, int max)
{
    return ProcedureParam{QString::fromUtf8(key),
                          QString::fromUtf8(label),
                          QString::fromUtf8(unit),
                          WireNumber(fallback),
                          min,
                          max,
                          false};
}

// Builds a count parameter without a unit. The fallback is a qint64 so that the default is held as
// an integer, like the values parse() returns for whole-number parameters.
ProcedureParam wholeParam(const char* key, const char* label, qint64 fallback, double min, int max)
{
    return ProcedureParam{QString::fromUtf8(key),
                          QString::fromUtf8(label),
                          QString(),
                          WireNumber(fallback),
                          min,
                          max,
                          true};
}

// This and the helpers below fix the key, label, unit and range of a parameter that programs
// share, leaving only the default to each program. A changed range here reaches every program that
// uses the helper.
ProcedureParam minThrottle(double fallback)
{
    return realParam("minThrottle", "Min throttle", "%", fallback, 0, 100);
}

ProcedureParam maxThrottle(double fallback)
{
    return realParam("maxThrottle", "Max throttle", "%", fallback, 0, 100);
}

ProcedureParam throttleShape(double fallback)
{
    return realParam("throttle", "Throttle", "%", fallback, 0, 100);
}

// A duration is limited to between one second and one hour.
ProcedureParam durationShape(double fallback)
{
    return realParam("duration", "Duration", "s", fallback, 1, 3600);
}

// Half a second is allowed here, so "0.5" passes validation while "0.4" is refused as out of
// range.
ProcedureParam dwellShape(double fallback)
{
    return realParam("dwellTime", "Dwell time", "s", fallback, 0.5, 120);
}

// The range alone cannot tell whether a step fits between the chosen throttles; crossIssues()
// compares them.
ProcedureParam stepShape(double fallback)
{
    return realParam("step", "Step", "%", fallback, 0.5, 50);
}

// The entries must stand in the order of AnalyzeMode's values, because of() uses the mode as an
// index. An entry inserted or moved here without the same change in the enumeration would hand out
// the wrong program. The order of parameters inside an entry is also the order of defaults().
std::vector<ProcedureSpec> buildCatalogue()
{
    return {
        {AnalyzeMode::sweep,
         QStringLiteral("Sweep"),
         QStringLiteral("Sweeps throttle from min to max in steps. Records thrust, current, RPM."),
         QStringLiteral(
             "Static Throttle Sweep incrementally increases throttle from the minimum to maximum "
             "value in configurable steps, pausing at each step for the dwell time. Captures "
             "voltage, current, RPM, thrust, and temperature at each point. Ideal for building a "
             "complete characterization map of your motor/prop/battery system."),
         {minThrottle(0.0), maxThrottle(100.0), stepShape(5.0), dwellShape(3.0)}},
        {AnalyzeMode::step,
         QStringLiteral("Step"),
         QStringLiteral("Steps to target throttle and holds. Captures transient response."),
         QStringLiteral(
             "Step Response test jumps from idle to the target throttle immediately and holds. "
             "Records how quickly RPM and thrust rise and stabilize. Useful for PID tuning and "
             "evaluating motor responsiveness."),
         {realParam("targetThrottle", "Target throttle", "%", 50.0, 0, 100), durationShape(30.0)}},
        {AnalyzeMode::endurance,
         QStringLiteral("Endurance"),
         QStringLiteral("Runs at fixed throttle for a set duration. Monitors thermal buildup."),
         QStringLiteral(
             "Fixed Throttle Endurance runs the motor at a constant throttle for the full "
             "duration. Monitors thermal progression over time. Useful for evaluating sustained "
             "performance and thermal safety margins."),
         {throttleShape(50.0), durationShape(120.0)}},
        {AnalyzeMode::ir,
         QStringLiteral("Battery IR"),
         QStringLiteral("Measures battery internal resistance via current step method."),
         QStringLiteral(
             "Battery Internal Resistance (IR) test applies a series of current-drawing steps and "
             "measures voltage sag. Estimates IR from the ΔV/ΔI relationship. Lower IR = "
             "healthier battery."),
         {wholeParam("currentSteps", "Current steps", 5, 2, 20), dwellShape(5.0)}},
        {AnalyzeMode::kv,
         QStringLiteral("KV"),
         QStringLiteral(
             "Estimates motor KV constant from RPM vs voltage at multiple throttle points."),
         QStringLiteral(
             "KV Estimation measures unloaded RPM at multiple voltage setpoints and fits a linear "
             "model. The slope gives the KV constant (RPM/V). Compare with manufacturer spec to "
             "verify motor health."),
         {minThrottle(10.0), maxThrottle(80.0), wholeParam("steps", "Steps", 10, 2, 50)}},
        {AnalyzeMode::thermal,
         QStringLiteral("Thermal"),
         QStringLiteral("High-throttle thermal stress test. Monitors ESC and motor temperature."),
         QStringLiteral(
             "ESC Thermal Stress test runs at high throttle and monitors temperature rise rate. "
             "Identifies thermal bottlenecks. Use with caution — ensure adequate cooling and "
             "monitor in real-time."),
         {throttleShape(80.0), durationShape(300.0)}},
        {AnalyzeMode::mapping,
         QStringLiteral("Mapping"),
         QStringLiteral("Creates throttle→thrust→RPM→current mapping for the prop/motor combo."),
         QStringLiteral(
             "Prop/Motor Mapping produces a complete lookup table of throttle → {thrust, RPM, "
             "current, power}. Useful for flight controller feed-forward tables and simulation "
             "model calibration."),
         {minThrottle(0.0), maxThrottle(100.0), stepShape(10.0)}},
        {AnalyzeMode::efficiency,
         QStringLiteral("Efficiency"),
         QStringLiteral("Calculates thrust-per-watt efficiency at each throttle setpoint."),
         QStringLiteral(
             "Efficiency Analysis computes grams-of-thrust per watt at each throttle point. "
             "Identifies the most efficient operating range for endurance flights. Lower "
             "throttle isn't always most efficient."),
         {minThrottle(10.0), maxThrottle(90.0), stepShape(5.0)}},
        {AnalyzeMode::manual,
         QStringLiteral("Manual"),
         QStringLiteral("The operator drives the throttle; the bench records what happens."),
         QStringLiteral(
             "A manual session runs no program. The motor is armed, the throttle is set by hand, "
             "and every reading the bench sends is recorded until the motor is disarmed."),
         {}},
    };
}

// A count parameter truncated to a whole number; a value no plan can use gives 0 points.
int countOf(const ParamValues& values, const QString& key, int fallback)
{
    // The fallback is used only when the key is absent; a stored value that cannot be used becomes
    // 0 below instead.
    const double count = values.real(key).value_or(fallback);
    // The limit of 1e9 lies below the largest int, 2147483647, so the cast below cannot overflow.
    // NaN and infinity are caught first.
    if (!std::isfinite(count) || std::fabs(count) > 1e9)
        return 0;
    // Truncation drops the fraction towards zero, so 5.9 gives 5 points.
    return int(std::trunc(count));
}

} // namespace

const ProcedureSpec& ProcedureSpec::of(AnalyzeMode mode)
{
    // Built once on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<ProcedureSpec> catalogue = buildCatalogue();
    // at() checks the index, so a mode beyond the last entry throws std::out_of_range instead of
    // reading past the list.
    return catalogue.at(size_t(mode));
}

ParamValues ProcedureSpec::defaults() const
{
    ParamValues values;
    // set() appends each new key, which is what carries the parameter order over. A program
    // without parameters, such as manual, gives an empty set.
    for (const ProcedureParam& param : params)
        values.set(param.key, param.defaultValue);
    return values;
}

// Looks only at how values relate to each other; a single value outside its range is for
// ProcedureParam::validate() to refuse. A check is skipped when a key it needs is absent, so a
// program without throttle limits gets no issue here.
std::vector<ProcedureIssue> ProcedureSpec::crossIssues(const ParamValues& values) const
{
    const std::optional<double> min = values.real(QStringLiteral("minThrottle"));
    const std::optional<double> max = values.real(QStringLiteral("maxThrottle"));
    const std::optional<double> step = values.real(QStringLiteral("step"));
    std::vector<ProcedureIssue> issues;
    // Equal limits count as an issue too: 80 to 80 leaves no range to run through.
    if (min && max && *min >= *max)
        issues.push_back({ProcedureIssue::minAboveMax, std::nullopt});
    // Requiring max above min keeps this from being reported on top of the first issue. From 10 to
    // 90 the range is 80, so a step of 80 passes and 85 is refused.
    if (min && max && step && *max > *min && *step > *max - *min)
        issues.push_back({ProcedureIssue::stepTooLarge, std::nullopt});
    return issues;
}

// Translates the values into a plan by program kind. Nothing is validated here; an absent key
// takes the fallback written beside it, whatever default the catalogue gives.
ThrottleSchedule ProcedureSpec::schedule(const ParamValues& values) const
{
    const auto real = [&](const char* key, double fallback) {
        return values.real(QString::fromLatin1(key)).value_or(fallback);
    };
    switch (mode) {
    case AnalyzeMode::sweep:
    case AnalyzeMode::mapping:
    case AnalyzeMode::efficiency:
        // Mapping and efficiency declare no dwell time of their own, so they dwell 3 seconds
        // unless the values bring a "dwellTime".
        return ThrottleSchedule::stepping(real("minThrottle", 0), real("maxThrottle", 100),
                                          real("step", 5), real("dwellTime", 3));
    case AnalyzeMode::kv:
        // The number of points is given here instead of the step size. This program has no dwell
        // parameter either, so 3 seconds applies by default.
        return ThrottleSchedule::spreading(countOf(values, QStringLiteral("steps"), 10),
                                           real("dwellTime", 3), real("minThrottle", 10),
                                           real("maxThrottle", 80));
    case AnalyzeMode::ir:
        // The throttle limits are fixed at 0 and 100 because this program offers only a step count
        // and a dwell time.
        return ThrottleSchedule::spreading(countOf(values, QStringLiteral("currentSteps"), 5),
                                           real("dwellTime", 5), 0, 100);
    case AnalyzeMode::step:
        return ThrottleSchedule::holding(real("targetThrottle", 50), real("duration", 30));
    case AnalyzeMode::endurance:
    case AnalyzeMode::thermal:
        // Both hold one throttle for a set time and differ only in their catalogue defaults: 50 %
        // for 120 s against 80 % for 300 s.
        return ThrottleSchedule::holding(real("throttle", 50), real("duration", 60));
    case AnalyzeMode::manual:
        // The operator sets the throttle by hand, so there is nothing to plan.
        return ThrottleSchedule::empty();
    }
    // Every mode needs a case above; a new one without it would reach this point, which is
    // undefined behaviour.
    Q_UNREACHABLE();
}

// Builds the whole plan from the values on each call and keeps nothing, so the estimate matches
// what schedule() returns for the same values.
std::optional<double> ProcedureSpec::estimateSeconds(const ParamValues& values) const
{
    const double seconds = schedule(values).seconds();
    // The negated comparison also turns a NaN length into no estimate.
    if (!(seconds > 0))
        return std::nullopt;
    return seconds;
}

std::optional<int> ProcedureSpec::pointCount(const ParamValues& values) const
{
    const int points = schedule(values).steadyPoints();
    // A single point counts as none, so a caller that gets a number can rely on it being at least
    // 2.
    if (points <= 1)
        return std::nullopt;
    return points;
}

} // namespace corvane
