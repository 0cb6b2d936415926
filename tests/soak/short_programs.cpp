/*
 * Draws random parameters for a program kind and asks that kind's own specification how long the
 * drawn plan lasts; a caller passes the same values to both steps, so the length fits the plan
 * that is started.
 */
#include "short_programs.h"

#include "domain/procedure_spec.h"

#include <cmath>

namespace corvane::soak {

ParamValues ShortPrograms::draw(AnalyzeMode mode, SoakRandom& random)
{
    ParamValues values;
    // Rounds to the nearest half: 7.3 doubles to 14.6, rounds to 15 and is set as 7.5. The bounds
    // used below are themselves multiples of 0.5, so rounding cannot push a value out of its
    // range.
    const auto real = [&](const char* key, double low, double high) {
        values.set(QString::fromUtf8(key), WireNumber(std::round(random.real(low, high) * 2) / 2));
    };
    const auto whole = [&](const char* key, qint64 low, qint64 high) {
        values.set(QString::fromUtf8(key), WireNumber(random.between(low, high)));
    };
    switch (mode) {
    case AnalyzeMode::sweep:
        real("minThrottle", 0, 20);
        real("maxThrottle", 40, 100);
        real("step", 10, 30);
        real("dwellTime", 0.5, 2);
        break;
    case AnalyzeMode::step:
        real("targetThrottle", 20, 80);
        real("duration", 2, 15);
        break;
    case AnalyzeMode::endurance:
        real("throttle", 20, 70);
        real("duration", 3, 30);
        break;
    case AnalyzeMode::ir:
        whole("currentSteps", 2, 5);
        real("dwellTime", 0.5, 2);
        break;
    case AnalyzeMode::kv:
        real("minThrottle", 10, 20);
        real("maxThrottle", 40, 80);
        whole("steps", 2, 6);
        break;
    case AnalyzeMode::thermal:
        real("throttle", 50, 90);
        real("duration", 3, 30);
        break;
    case AnalyzeMode::mapping:
    case AnalyzeMode::efficiency:
        real("minThrottle", 0, 10);
        real("maxThrottle", 50, 100);
        real("step", 15, 40);
        break;
    // A manual session has no plan: the set stays empty and nothing is taken from the generator.
    case AnalyzeMode::manual:
        break;
    }
    return values;
}

qint64 ShortPrograms::planMs(AnalyzeMode mode, const ParamValues& params)
{
    // A missing estimate becomes 0, and fractions of a millisecond are cut off.
    const std::optional<double> seconds = ProcedureSpec::of(mode).estimateSeconds(params);
    return seconds ? qint64(*seconds * 1000) : 0;
}

} // namespace corvane::soak
