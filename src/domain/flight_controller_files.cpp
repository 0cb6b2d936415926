/*
 * Writes a computed tune as text for two kinds of flight controller, one parameter a line. Both
 * functions check for the fit before reading from it and return an empty string without one.
 */
#include "flight_controller_files.h"

#include "format_fixed.h"

namespace corvane {

namespace {

QString parameterLine(const char* name, const QString& value)
{
    return QStringLiteral("%1,%2\n").arg(QLatin1String(name), value);
}

} // namespace

QString ardupilotParamText(const FlightControllerTune& tune)
{
    if (!tune.fit)
        return {};
    const FlightControllerSettings& settings = tune.settings;
    QString text = parameterLine("MOT_THST_EXPO", formatFixed(tune.fit->roundedExpo(), 3)) +
                   parameterLine("MOT_SPIN_MIN", QString::number(settings.spinMin)) +
                   parameterLine("MOT_SPIN_MAX", QString::number(settings.spinMax)) +
                   parameterLine("MOT_PWM_MIN", QString::number(settings.pwmMin)) +
                   parameterLine("MOT_PWM_MAX", QString::number(settings.pwmMax));
    // The hover value can be absent although the fit exists, for example when no weight is set;
    // its line is then left out.
    if (tune.hoverActuator)
        text += parameterLine("MOT_THST_HOVER", formatFixed(*tune.hoverActuator, 4));
    return text;
}

QString px4CommandText(const FlightControllerTune& tune)
{
    // A fit does not imply a factor: a run whose throttle stays below 95 % can have the first
    // without the second.
    if (!tune.fit || !tune.thrustModelFactor)
        return {};
    return QStringLiteral("param set THR_MDL_FAC %1\n")
        .arg(formatFixed(*tune.thrustModelFactor, 2));
}

} // namespace corvane
