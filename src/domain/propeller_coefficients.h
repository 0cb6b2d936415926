#pragma once

#include "air_density.h"
#include "motor_profile.h"
#include "steady_steps.h"
#include "test_conditions.h"

#include <optional>
#include <vector>

namespace corvane {

// What one settled step says about the propeller and the whole drive.
struct StepCoefficients {
    // Grams, the step's mean thrust × 1.225 / ρ: what it would give in sea-level standard
    // air. None when the run's conditions give no density.
    std::optional<double> normalisedThrust;
    // Static thrust coefficient T / (ρ n² D⁴), T in N, n in rev/s, D in m; none without a
    // positive mean thrust and rpm.
    std::optional<double> ct;
    // Figure of merit T^1.5 / (P √(2 ρ A)) on the electrical power, so of the motor, ESC and
    // propeller together; none without a positive mean thrust and power.
    std::optional<double> fm;

    bool operator==(const StepCoefficients&) const = default;
};

// The coefficients of a run's settled steps, from the profile's propeller diameter and the
// density of the run's air, or of standard air when the run says nothing of it.
//
//   const PropellerCoefficients coefficients =
//       PropellerCoefficients::of(steps, run.profile(), run.conditions());
//   coefficients.step(i).ct …   coefficients.meanCt() …
class PropellerCoefficients {
public:
    // Steps above this throttle (%) make the mean Ct: below it the propeller turns too slowly
    // for its coefficient to settle.
    static constexpr double meanCtThrottle = 30;
    static constexpr double metresPerInch = 0.0254;
    static constexpr double newtonsPerGram = 9.80665e-3;

    // Without a profile there is no diameter, so no Ct or FM; the normalised thrust needs
    // only the conditions.
    static PropellerCoefficients of(const SteadySteps& steps,
                                    const std::optional<MotorProfile>& profile,
                                    const std::optional<TestConditions>& conditions);
    // One step at a given diameter (m) and density (kg/m³); `normalise` when the density is
    // the run's own.
    static StepCoefficients ofStep(const SteadyStep& step, std::optional<double> diameter,
                                   double density, bool normalise);

    // One entry per step, in the steps' order.
    const std::vector<StepCoefficients>& steps() const { return m_steps; }
    const StepCoefficients& step(size_t index) const { return m_steps.at(index); }
    // The mean Ct over the steps above meanCtThrottle that have one.
    const std::optional<double>& meanCt() const { return m_meanCt; }
    // kg/m³: the run's air, or standard air.
    double density() const { return m_density; }
    // No conditions gave the density, so standard air was assumed.
    bool standardAir() const { return m_standardAir; }
    // A profile gave the propeller's diameter.
    bool hasDiameter() const { return m_hasDiameter; }
    bool anyCt() const;
    bool anyFm() const;
    bool anyNormalised() const;

private:
    std::vector<StepCoefficients> m_steps;
    std::optional<double> m_meanCt;
    double m_density = standardAirDensity;
    bool m_standardAir = true;
    bool m_hasDiameter = false;
};

} // namespace corvane
