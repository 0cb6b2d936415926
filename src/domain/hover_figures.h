#pragma once

#include "flight_controller_settings.h"
#include "tune_point.h"

#include <optional>
#include <span>

namespace corvane {

// One motor of the aircraft at hover: the points interpolated linearly on their mean thrust
// at W = AUW / N, between the first two neighbouring points (in throttle order) whose thrusts
// hold W. The current and power are what the bench's supply gave one motor.
struct HoverFigures {
    double thrust;                    // grams, W
    double throttle;                  // percent
    std::optional<double> current;    // A
    std::optional<double> power;      // W
    std::optional<double> efficiency; // g/W
    std::optional<double> minutes;    // with a pack capacity and a current above zero

    // None without a weight or when no two points hold W between them.
    static std::optional<HoverFigures> of(std::span<const TunePoint> points,
                                          const FlightControllerSettings& settings);

    bool operator==(const HoverFigures&) const = default;
};

// N × the largest mean thrust / AUW; none without a weight.
std::optional<double> thrustToWeight(std::span<const TunePoint> points,
                                     const FlightControllerSettings& settings);

} // namespace corvane
