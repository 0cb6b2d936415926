#pragma once

#include <optional>

namespace corvane {

// What the flight controller and the aircraft are set to: the output range the bench's
// throttle maps onto, the spin range the thrust curve is fitted inside, and the aircraft the
// hover figures are for. The defaults are the controllers' own.
struct FlightControllerSettings {
    int pwmMin = 1000;     // µs, the output at a throttle of 0 %
    int pwmMax = 2000;     // µs, at 100 %
    double spinMin = 0.15; // fractions of the output range
    double spinMax = 0.95;
    double allUpWeight = 0; // grams; no hover figures without it
    int motors = 4;
    std::optional<double> capacity; // mAh of the pack; no hover time without it
    double usableFraction = 0.8;    // of the capacity a flight may use

    // The output for a bench throttle in percent, by the same linear map as the bench's
    // motor command.
    double pwmOf(double throttlePercent) const
    {
        return pwmMin + throttlePercent / 100 * (pwmMax - pwmMin);
    }
    // The thrust each motor carries at hover, in grams; none without a weight or motors.
    std::optional<double> hoverThrust() const
    {
        if (!(allUpWeight > 0) || motors <= 0)
            return std::nullopt;
        return allUpWeight / motors;
    }

    bool operator==(const FlightControllerSettings&) const = default;
};

} // namespace corvane
