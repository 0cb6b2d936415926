#pragma once

#include "insight_warning.h"
#include "motor_profile.h"
#include "run_figure.h"

#include <vector>

namespace corvane {

// What a profile's numbers add up to: four facts worked out from them (pack voltage, free
// speed at full charge, blade tip speed at the RPM limit, disc area) and warnings about
// combinations that cannot be right. Nothing here is stored with the profile.
struct ProfileInsight {
    // Keys "pack_voltage", "free_speed", "tip_speed", "disc_area", in this order.
    std::vector<RunFigure> facts;
    // Codes "no_kv", "rpm_limit_low", "rpm_limit_high", "tip_speed", in this order.
    std::vector<InsightWarning> warnings;

    bool isSound() const { return warnings.empty(); }

    static ProfileInsight of(const MotorProfile& profile);

    // Volts per cell at full charge and at rest.
    static constexpr double fullCellVolts = 4.2;
    static constexpr double nominalCellVolts = 3.7;
    // Limits past which a warning is raised, as fractions of the free speed and a Mach number.
    static constexpr double rpmLowShare = 0.8;
    static constexpr double rpmHighShare = 1.5;
    static constexpr double tipMachLimit = 0.7;
    static constexpr double speedOfSound = 343; // m/s
};

} // namespace corvane
