#pragma once

#include "domain/flight_controller_settings.h"

#include <QString>

namespace corvane {

class Preferences;

// The aircraft and controller settings the operator last gave for each motor profile, kept
// under "flightController" as one JSON object by profile name: a profile flown on a quad and
// another on a hexacopter each keep their own. A setting never given, or stored unreadable,
// reads as the controllers' default.
class FlightControllerMemory {
public:
    explicit FlightControllerMemory(Preferences& preferences) : m_preferences(preferences) {}

    FlightControllerSettings settingsFor(const QString& profile) const;
    void remember(const QString& profile, const FlightControllerSettings& settings);

private:
    Preferences& m_preferences;
};

} // namespace corvane
