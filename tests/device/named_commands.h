#pragma once

#include "domain/json.h"
#include "protocol/device_command.h"

#include <QString>

namespace corvane::testing {

// Commands by short names, so that tables can list them: the wire name, except "idle" for
// the throttle brought back to the arm throttle (raw 148 here) and "throttle" for one that
// moves the motor (raw 900).
inline DeviceCommand commandNamed(const QString& name)
{
    if (name == QLatin1String("idle"))
        return SetThrottleCommand::idle(148);
    if (name == QLatin1String("throttle"))
        return SetThrottleCommand(900);
    if (name == QLatin1String("arm"))
        return ArmCommand();
    if (name == QLatin1String("disarm"))
        return DisarmCommand();
    if (name == QLatin1String("get_status"))
        return GetStatusCommand();
    if (name == QLatin1String("get_profile_list"))
        return GetProfileListCommand();
    if (name == QLatin1String("get_cur_profile"))
        return GetCurrentProfileCommand();
    qFatal("no command is named %s", qPrintable(name));
}

// The short name of a written command frame.
inline QString shortNameOf(const Json& frame)
{
    const QString wire = QString::fromStdString(frame.at("cmd").get<std::string>());
    if (wire != QLatin1String("set_throttle"))
        return wire;
    return frame.at("value").get<int>() == 148 ? QStringLiteral("idle")
                                               : QStringLiteral("throttle");
}

} // namespace corvane::testing
