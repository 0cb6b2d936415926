#pragma once

#include "analyze_mode.h"
#include "flight_controller_settings.h"
#include "hover_figures.h"
#include "steady_steps.h"
#include "thrust_curve_fit.h"
#include "tune_point.h"

#include <optional>
#include <span>
#include <vector>

namespace corvane {

// The ends of the spin range a run's throttles fail to reach.
struct MissingRange {
    bool low = false;  // no point at or below SPIN_MIN
    bool high = false; // none at or above SPIN_MAX

    bool any() const { return low || high; }
    bool operator==(const MissingRange&) const = default;
};

// What a run's settled steps tell a flight controller: the thrust-curve parameters, the
// suggested spin values, PX4's thrust model factor and one motor at hover. A pure function
// of the steps and the settings; when the throttles do not cover SPIN_MIN…SPIN_MAX nothing
// is computed and `missing` says which end lacks.
//
//   const FlightControllerTune tune = FlightControllerTune::of(steps.steps(), settings);
//   if (tune.missing.any()) … else tune.fit->roundedExpo() …
struct FlightControllerTune {
    FlightControllerSettings settings;
    std::vector<TunePoint> points;
    MissingRange missing;
    std::optional<ThrustCurveFit> fit;
    std::optional<double> hoverActuator;     // MOT_THST_HOVER; none without a weight or lift
    std::optional<double> suggestedSpinArm;  // MOT_SPIN_ARM
    std::optional<double> suggestedSpinMin;  // MOT_SPIN_ARM + 0.03
    std::optional<double> thrustModelFactor; // THR_MDL_FAC; none below 95 % throttle
    std::optional<HoverFigures> hover;
    std::optional<double> thrustToWeight;

    static FlightControllerTune of(std::span<const SteadyStep> steps,
                                   const FlightControllerSettings& settings);
    // The same over points already reduced (tunePointsOf).
    static FlightControllerTune ofPoints(std::vector<TunePoint> points,
                                         const FlightControllerSettings& settings);

    bool isValid() const { return fit.has_value(); }
    // A weight was given but the motors cannot carry their share of it.
    bool cannotLift() const { return isValid() && settings.hoverThrust() && !hoverActuator; }
};

// The kinds of run whose steps sweep the throttle and so hold a thrust curve: sweep, mapping
// and efficiency.
bool holdsThrustCurve(AnalyzeMode mode);

// Which ends of SPIN_MIN…SPIN_MAX the points' throttle fractions fail to reach.
MissingRange missingRangeOf(std::span<const TunePoint> points,
                            const FlightControllerSettings& settings);

// The lowest throttle fraction, rounded up to 0.01, at which the mean rpm is above 0.
std::optional<double> spinArmOf(std::span<const TunePoint> points);

// The least-squares f of thrust = (1 − f)·signal + f·signal², clamped to 0…1 and rounded to
// 2 decimals; none unless the points reach 95 % throttle and some thrust is above zero.
std::optional<double> thrustModelFactorOf(std::span<const TunePoint> points);

} // namespace corvane
